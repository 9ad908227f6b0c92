// The province table, its lookups and the First Nation table.
#include "kv_control/provinces.h"

#include <gtest/gtest.h>
#include <string>

TEST(Provinces, FourteenRecordsInEnumerationOrder) {
    const char *codes[PROV_COUNT] = {"",   "AB", "BC", "MB", "NB", "NL", "NS",
                                     "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
    for (int i = 0; i < PROV_COUNT; ++i) {
        EXPECT_EQ(Global_Provs_Info[i].nProvince, i);
        EXPECT_STREQ(Global_Provs_Info[i].szCode, codes[i]);
        EXPECT_NE(std::string(Global_Provs_Info[i].szName), "");
        EXPECT_EQ(GetProvinceInfo(i), &Global_Provs_Info[i]);
        if (i > 0) {
            EXPECT_EQ(GetProvinceFromCode(codes[i]), i);
        }
    }
    EXPECT_STREQ(GetProvinceName(PROV_ON), "Ontario");
    EXPECT_EQ(GetProvinceFromCode("on"), PROV_ON);
    EXPECT_EQ(GetProvinceFromCode("XX"), PROV_NONE);
    EXPECT_EQ(GetProvinceFromCode(""), PROV_NONE);
    EXPECT_EQ(GetProvinceFromCode(nullptr), PROV_NONE);
}

TEST(Provinces, IndexesOutsideTheTableAreNoProvince) {
    for (int p : {-1, -100, 14, 15, 1000}) {
        EXPECT_EQ(GetProvinceInfo(p), nullptr) << p;
        EXPECT_STREQ(GetProvinceCode(p), "") << p;
        EXPECT_STREQ(GetProvinceName(p), "") << p;
        EXPECT_FALSE(IsProvinceSupported(p)) << p;
        EXPECT_EQ(GetCAISFormTypeFromProv(p), FORMTYPE_NONE) << p;
    }
}

TEST(Provinces, HostAndTestsChooseTheSupportedProvinces) {
    struct Reset {
        ~Reset() { ResetSupportedProvinces(); }
    } reset;
    EXPECT_TRUE(SetProvinceSupported(PROV_AB, false));
    EXPECT_TRUE(SetProvinceSupported(PROV_NT, false));
    for (int p = PROV_AB; p <= PROV_YT; ++p)
        EXPECT_EQ(IsProvinceSupported(p), p != PROV_AB && p != PROV_NT) << p;
    EXPECT_TRUE(SetProvinceSupported(PROV_NT, true));
    EXPECT_TRUE(IsProvinceSupported(PROV_NT));
    // Outside Canada and any index outside the table is never supported, nor settable.
    for (int p : {-1, 0, 14, 31, 32, -1000}) {
        EXPECT_FALSE(SetProvinceSupported(p, true)) << p;
        EXPECT_FALSE(IsProvinceSupported(p)) << p;
    }
    ResetSupportedProvinces();
    for (int p = PROV_AB; p <= PROV_YT; ++p)
        EXPECT_TRUE(IsProvinceSupported(p)) << p;
}

TEST(Provinces, SupportAndFarmProgramStatement) {
    EXPECT_FALSE(IsProvinceSupported(PROV_OUTSIDE_CANADA));
    for (int p = PROV_AB; p <= PROV_YT; ++p)
        EXPECT_TRUE(IsProvinceSupported(p)) << p;
    struct Row {
        int prov;
        ENUMTYPE_FORM form;
    } rows[] = {{PROV_OUTSIDE_CANADA, FORMTYPE_NONE},
                {PROV_AB, FORMTYPE_T1273},
                {PROV_ON, FORMTYPE_T1273},
                {PROV_PE, FORMTYPE_T1273},
                {PROV_QC, FORMTYPE_NONE},
                {PROV_BC, FORMTYPE_T1163},
                {PROV_SK, FORMTYPE_T1163},
                {PROV_YT, FORMTYPE_T1163},
                {PROV_NU, FORMTYPE_T1163}};
    for (const Row &r : rows)
        EXPECT_EQ(GetCAISFormTypeFromProv(r.prov), r.form) << r.prov;
}

TEST(Provinces, FirstNationTable) {
    ASSERT_GE(g_FirstNationTotal, 1);
    for (int i = 0; i < g_FirstNationTotal; ++i) {
        EXPECT_NE(std::string(g_FirstNationInfo[i].szName), "");
        EXPECT_NE(std::string(g_FirstNationInfo[i].szID), "");
        EXPECT_EQ(GetFirstNationInfo(i), &g_FirstNationInfo[i]);
        for (int j = 0; j < i; ++j)
            EXPECT_STRNE(g_FirstNationInfo[i].szID, g_FirstNationInfo[j].szID);
    }
    EXPECT_EQ(GetFirstNationInfo(-1), nullptr);
    EXPECT_EQ(GetFirstNationInfo(g_FirstNationTotal), nullptr);
}
