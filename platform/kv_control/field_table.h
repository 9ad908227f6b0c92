// The one pattern by which a form declares its registered fields: a field table.
//
// Each form has one table file, <form>_fields.def, beside its data class. It holds one row per
// registered field, in registration order (the order of the form's record in the return file:
// never reorder, insert or remove a row of a form that has been saved):
//
//     KV_FIELD(class, key, (constructor arguments))
//
//   class   the field class (CFloatField, CPercentField, CIntField, CBoolField, CStringField,
//           CDateField or one of the Notused classes)
//   key     the member name, which is also the key the field is registered under
//   (...)   the field class's constructor arguments, in the order of the constructor form used:
//           default, line, sign rule, calculated, attribute, filing flags, versions as each
//           constructor takes them; the constructor's own defaults fill the columns left out,
//           and () builds the field with its default constructor
//
// The table file ends with `#undef KV_FIELD`. The data class includes it twice, once per
// expansion, after naming the expansion it wants:
//
//     class CTaxData_X final : public CTaxData_Form, public CTaxData_X_Members {
//     public:
//         ...
//     #define KV_FIELD KV_FIELD_DECLARE       // in the class: one member per row, built from
//     #include "kv_federal/.../x_fields.def" // its constructor arguments
//         ...
//     };
//
//     CTaxData_X::CTaxData_X() : CTaxData_Form(FORMTYPE_X) {
//     #define KV_FIELD KV_FIELD_REGISTER      // in the constructor: registers every row, in
//     #include "kv_federal/.../x_fields.def" // order, under its key
//     }
//
// Nothing else lists the fields. Copies need no list: the form base's copy constructor gives the
// copy a field list naming the copy's own fields, so the form's copy constructor and copy
// assignment are defaulted (`= default`): every field is copied by its field class (a copy
// copies everything, an assignment the value only) and every other member whole. The plain
// members the host sets live in one aggregate, CTaxData_X_Members, that the form derives from,
// so they keep their names and are copied whole as well.
#pragma once

#include "kv_control/fields.h"

#include <cstring>

// One member per row: `class key{arguments};`
#define KV_FIELD_DECLARE(cls, key, args) cls key KV_FIELD_BRACED_ args;
// Registers one row under its key, in row order. Expanded inside a member function of the form.
#define KV_FIELD_REGISTER(cls, key, args) RegisterTableField(key, #key, sizeof(#key) - 1);
// Answers one row of a working-field table by its member name. Expanded inside FindWorkingField
// (const char *name), which returns nullptr after the table.
#define KV_FIELD_FIND_WORKING(cls, key, args)                                                                \
    if (std::strcmp(name, #key) == 0)                                                                        \
        return &key;

#define KV_FIELD_BRACED_(...)                                                                                \
    { __VA_ARGS__ }
