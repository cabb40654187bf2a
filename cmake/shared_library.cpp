// A shared library of modules is made of its modules' objects; a library target still needs one
// source of its own, and this is it.
