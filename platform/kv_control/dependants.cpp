// The return's shared dependant list: ages, names and the counts the schedules ask for.
//
// Conventions of the list (every form relies on them):
// - a record counts as a dependant only when its first name is not empty; the list holds
//   nCount records, and a count outside 0 to MAX_DEPENDANTS is read as clamped into that range;
// - a dependant's age for a 2014 rule is 2014 minus the year of the birth date; a birth date that
//   is not valid gives -1, which no age range of these queries includes;
// - nRelationship indexes globalRelationships; the children of the taxpayer or spouse are the
//   codes REL_SON and REL_DAUGHTER, and only they are counted as children;
// - nInfirm: 0 none, 1 infirm, 2 disabled (the disability amount can be claimed).
#include "kv_control/taxdata_form.h"
#include "kv_control/year2014.h"

#include "afx/afxwin.h"

#include <cstring>

namespace {

constexpr int kTaxYear = year2014::TAX_YEAR;
constexpr int kInfirm = 1;
constexpr int kDisabled = 2;
// Children below this age at the end of the year have their medical expenses on line 330.
constexpr int kLine330ChildAgeLimit = 18;

enum {
    REL_SON = 0,
    REL_DAUGHTER = 1,
    REL_FATHER = 2,
    REL_MOTHER = 3,
    REL_GRANDFATHER = 4,
    REL_GRANDMOTHER = 5,
    REL_GRANDSON = 6,
    REL_GRANDDAUGHTER = 7,
    REL_BROTHER = 8,
    REL_SISTER = 9,
    REL_NEPHEW = 10,
    REL_NIECE = 11,
    REL_UNCLE = 12,
    REL_AUNT = 13,
    REL_OTHER = 14,
};

bool HasName(const _OneDependantInfoStru &d) {
    return d.szFirstName[0] != '\0';
}

bool IsChild(const _OneDependantInfoStru &d) {
    return d.nRelationship == REL_SON || d.nRelationship == REL_DAUGHTER;
}

bool AgeBetween(const _OneDependantInfoStru &d, int fromAge, int toAge) {
    const int age = d.GetAge();
    return age >= 0 && age >= fromAge && age <= toAge;
}

// Bounded length of a fixed text array that a host may have filled without a terminator.
CString FixedText(const char *p, size_t cap) {
    return CString(p, static_cast<int>(strnlen(p, cap)));
}

} // namespace

const _RelationshipInfoStru globalRelationships[] = {
    {REL_SON, "Son"},
    {REL_DAUGHTER, "Daughter"},
    {REL_FATHER, "Father"},
    {REL_MOTHER, "Mother"},
    {REL_GRANDFATHER, "Grandfather"},
    {REL_GRANDMOTHER, "Grandmother"},
    {REL_GRANDSON, "Grandson"},
    {REL_GRANDDAUGHTER, "Granddaughter"},
    {REL_BROTHER, "Brother"},
    {REL_SISTER, "Sister"},
    {REL_NEPHEW, "Nephew"},
    {REL_NIECE, "Niece"},
    {REL_UNCLE, "Uncle"},
    {REL_AUNT, "Aunt"},
    {REL_OTHER, "Other"},
};
const int globalRelationshipsCount =
    static_cast<int>(sizeof(globalRelationships) / sizeof(globalRelationships[0]));

int _OneDependantInfoStru::GetAge() const {
    if (dtBirth.GetStatus() != COleDateTime::valid)
        return -1;
    const int year = dtBirth.GetYear();
    if (year < 0)
        return -1;
    return kTaxYear - year;
}

CString _OneDependantInfoStru::getName() const {
    CString first = FixedText(szFirstName, sizeof(szFirstName));
    CString last = FixedText(szLastName, sizeof(szLastName));
    CString name = first.Trim() + " " + last.Trim();
    return name.Trim();
}

CString _OneDependantInfoStru::getInfirmStatusStr() const {
    switch (nInfirm) {
    case kInfirm:
        return "Infirm";
    case kDisabled:
        return "Disabled";
    default:
        return "";
    }
}

bool _OneDependantInfoStru::IsMedExpForLine330() const {
    const int age = GetAge();
    return IsChild(*this) && age >= 0 && age < kLine330ChildAgeLimit;
}

void _DependantInfoStruct::FillComboBox(CComboBox *pCombo, const char *szNone) const {
    if (pCombo == nullptr)
        return;
    pCombo->ResetContent();
    pCombo->AddString(szNone != nullptr ? szNone : "(No dependant)");
    for (int pos = 1; const _OneDependantInfoStru *d = GetByPosition(pos); ++pos)
        pCombo->AddString(d->getName());
}

// The counts walk the records held (RecordCount), in list order.
int _DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const {
    int n = 0;
    for (int i = 0, count = RecordCount(); i < count; ++i) {
        const _OneDependantInfoStru &d = aDependants[i];
        if (HasName(d) && IsChild(d) && AgeBetween(d, fromAge, toAge) && d.IsInfirmOrDisabled() == infirm)
            ++n;
    }
    return n;
}

int _DependantInfoStruct::GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const {
    int n = 0;
    for (int i = 0, count = RecordCount(); i < count; ++i) {
        const _OneDependantInfoStru &d = aDependants[i];
        if (HasName(d) && IsChild(d) && AgeBetween(d, fromAge, toAge))
            ++n;
    }
    return n;
}

int _DependantInfoStruct::GetDisabledDependantsBetweenAges(int fromAge, int toAge) const {
    int n = 0;
    for (int i = 0, count = RecordCount(); i < count; ++i) {
        const _OneDependantInfoStru &d = aDependants[i];
        if (HasName(d) && d.nInfirm == kDisabled && AgeBetween(d, fromAge, toAge))
            ++n;
    }
    return n;
}
