// The rules a value keeps at the door, beyond its field's own (CField::CheckValue): the ones the
// host knows of the return's forms as a whole. The description reader and the return-file loader
// ask the same questions here.
//   - A typed amount on a line of the T1 or a box of a slip is not negative unless the line or box
//     can hold a loss (net business, professional, commission, farming, fishing, rental or
//     partnership income, a capital loss on a slip, and the like).
//   - A percentage lies from 0 to 100, whether the field is of the percentage kind or an amount
//     that holds one.
//   - A choice that its pages offer as a list (a group of radio buttons) holds one of the list's
//     choices, or none (-1), or its default.
#pragma once

#include "tax_return.h"

#include <span>
#include <string>
#include <string_view>

namespace kvtax {

// Whether the line or box of this field takes a typed amount below zero (a line that can hold a
// loss); false also for a field the rule does not cover.
bool MayHoldLoss(const FormDef &def, const CField &field);
// The rule of typed negatives that the field's value breaks ("the amount may not be negative, ..."),
// or "" when it keeps it (or the rule does not cover the field).
std::string BrokenSignRule(const FormDef &def, const CField &field);
// Whether a typed amount of the field may be below zero by every rule: its own and the one above.
bool TakesTypedNegative(const FormDef &def, const CField &field);

// Whether the field holds a percentage, 0 to 100: a field of the percentage kind, or an amount that
// holds a share of ownership or of a slip's amounts (a statement's owner percentage, a slip's claim
// percentage).
bool IsPercentage(const FormDef &def, const CField &field);
// The rule of percentages that the field's value breaks ("the percentage ... is out of range (0 to
// 100)"), or "" when it keeps it (or the field holds no percentage).
std::string BrokenPercentRule(const FormDef &def, const CField &field);

// A choice's list as its pages offer it: the text of each choice, in the order of their values
// (0, 1, ...). The texts are kept for the life of the process (the pages' own texts, or copies the
// host keeps of them).
struct ChoiceList {
    std::span<const std::string_view> choices;
};
// The list of the form's choice with this key, or nullptr when its pages offer it as no list (a
// number typed in an edit, or no page at all).
const ChoiceList *ChoiceListOf(const FormDef &def, const std::string &key);
// Why the value of a choice is none of its list's ("99 is not a choice of the list ..."), or ""
// when it is one, none (-1) or the field's default, or the field is no choice with a list.
std::string BrokenChoice(const FormDef &def, const CField &field);

// A field as the rules' messages name it: "T1 fld_208", or "T4 slip 1 box_22" (slips counted
// from 1, as their pages count them).
std::string RuleLabel(const FormInstance &fi, const CField &field);
// An amount as the rules' messages write it: to the cent ("-5000.00").
std::string RuleAmount(double d);

} // namespace kvtax
