// The harmonized AgriStability and AgriInvest statement: the inventory and program records of its
// three records, byte for byte, with the counter, and the two counts of inventory rows.
#include "kv_federal/agri/t1273/taxdata_t1273.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using S = CTaxData_T1273;

struct Written {
    std::string text;
    int32_t count;
};

Written Write(S &s) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    int32_t count = 3;
    NetfileFieldMap map;
    s.WriteHarmonizedInfo(7, map, f, count);
    std::fclose(f);
    Written w{std::string(buf, len), count - 3};
    std::free(buf);
    EXPECT_TRUE(map.empty());
    return w;
}

const std::string kCropRow1 = "TIA*E01CD**  W1!TIA*E01UN***03!TIA*E01AC***2500!TIA*E01SI***0!TIA*E01QP***0!"
                              "TIA*E01QU***0!TIA*E01QS***0!TIA*E01QF***0!TIA*E01QE***0!TIA*E01MV******345!";

} // namespace

TEST(T1273Harmonized, DefaultsWriteNineRecords) {
    S s;
    const Written w = Write(s);
    EXPECT_EQ(w.text, "TIA*CAH**9!FGS*CR!TIA*PCOD**2!FGS*LV!TIA*PCOD**2!FGS*AL!FGS*PI!FGS*DI!FGS*AP!");
    EXPECT_EQ(w.count, 9);
    EXPECT_EQ(s.GetCropInvCount(), 0);
    EXPECT_EQ(s.GetLiveStockInvCount(), 0);
}

TEST(T1273Harmonized, ANullStreamWritesNothing) {
    S s;
    int32_t count = 4;
    NetfileFieldMap map;
    s.WriteHarmonizedInfo(0, map, nullptr, count);
    EXPECT_EQ(count, 4);
}

TEST(T1273Harmonized, ContractsAndCropRows) {
    S s;
    CT1273_Crop_Inventory_Data &c = s.m_crop_inventory;
    c.fld_InsuranceContract2.m_strValue = "PI-22";
    c.fld_InsuranceContract5.m_strValue = "P*5!";
    c.fld_crop_prod_decrease.m_nValue = 0;
    c.fld_crop_a_2.m_strValue = "W1";
    c.fld_crop_c_2.m_dValue = 3.0;
    c.fld_crop_d_2.m_dValue = 2.5;
    c.fld_crop_m_2.m_dValue = 3.456;
    c.fld_crop_a_5.m_strValue = "BARLEY";
    c.fld_crop_e_5.m_dValue = 0.0005;
    c.fld_crop_j_5.m_dValue = -0.5;
    c.fld_crop_a_9.m_strValue = " ";
    c.fld_crop_pasture_acres.m_dValue = 0.0091;
    c.fld_crop_unseedable_acres.m_dValue = 0.009;
    c.fld_crop_wasteland_acres.m_dValue = -5.0;
    const Written w = Write(s);
    EXPECT_EQ(w.text, "TIA*CAH**9!FGS*CR!TIA*A1PC**PI-22!TIA*A2PC**P5!TIA*PCOD**1!" + kCropRow1 +
                          "TIA*E02CD**BARL!TIA*E02UN***00!TIA*E02AC***0!TIA*E02SI***0!TIA*E02QP***0!"
                          "TIA*E02QU***0!TIA*E02QS***0!TIA*E02QF***0!TIA*E02QE***-500!TIA*E02MV******0!"
                          "TIA*E03CD**    !TIA*E03UN***00!TIA*E03AC***0!TIA*E03SI***0!TIA*E03QP***0!"
                          "TIA*E03QU***0!TIA*E03QS***0!TIA*E03QF***0!TIA*E03QE***0!TIA*E03MV******0!"
                          "TIA*NOPA***9!FGS*LV!TIA*PCOD**2!FGS*AL!FGS*PI!FGS*DI!FGS*AP!");
    EXPECT_EQ(w.count, 9 + 2 + 30 + 1);
    EXPECT_EQ(s.GetCropInvCount(), 3);
}

TEST(T1273Harmonized, AtMostEightRowsEachButTheCountsGoOn) {
    S s;
    for (int r = 1; r <= 10; ++r)
        s.m_crop_inventory.Code(r)->m_strValue = "W1";
    for (int r = 1; r <= 12; ++r)
        s.m_ls_inventory.Code(r)->m_strValue = "C12";
    const Written w = Write(s);
    EXPECT_EQ(w.count, 9 + 80 + 72);
    EXPECT_NE(w.text.find("TIA*E08MV******0!"), std::string::npos);
    EXPECT_EQ(w.text.find("TIA*E09"), std::string::npos);
    EXPECT_EQ(s.GetCropInvCount(), 10);
    EXPECT_EQ(s.GetLiveStockInvCount(), 11);

    S row12;
    row12.m_ls_inventory.fld_ls_a_12.m_strValue = "C12";
    EXPECT_EQ(Write(row12).count, 9);
    EXPECT_EQ(row12.GetLiveStockInvCount(), 0);
}

TEST(T1273Harmonized, LivestockLinesOtherItemsAndPage7) {
    S s;
    CT1273_LiveStock_Inventory_Data &ls = s.m_ls_inventory;
    ls.fld_ls_prod_decrease.m_nValue = 1;
    ls.fld_ls_a_3.m_strValue = "C12";
    ls.fld_ls_c_3.m_dValue = 10.0;
    ls.fld_ls_f_3.m_dValue = 1.25;
    ls.fld_ls_l_3.m_dValue = 1500.5;
    ls.fld_ls_104.m_dValue = 2.0;
    ls.fld_ls_143.m_dValue = 1.0;
    ls.fld_ls_144.m_dValue = 3.0;
    ls.fld_ls_128.m_dValue = 0.009;
    ls.fld_ls_105.m_dValue = -4.0;
    ls.fld_other_code_1.m_strValue = "AB";
    ls.fld_other_code_4.m_strValue = "XYZWQ";
    ls.fld_other_value_4.m_dValue = -1.5;
    ls.fld_other_value_5.m_dValue = 9.0; // no code
    CT1273_Page7_OtherInfo_Data &p = s.m_page7_otherinfo;
    p.fld_partA_code_3.m_strValue = "410";
    p.fld_partA_startvalue_3.m_dValue = 1500.75;
    p.fld_partA_endvalue_3.m_dValue = 2000.0;
    p.fld_partC_code_2.m_strValue = "9661";
    p.fld_partC_code_8.m_strValue = "9662";
    p.fld_partC_startvalue_8.m_dValue = -0.5;
    const Written w = Write(s);
    EXPECT_EQ(w.text, "TIA*CAH**9!FGS*CR!TIA*PCOD**2!FGS*LV!TIA*PCOD**2!"
                      "TIA*E01TCD** C12!TIA*E01SIH***10000!TIA*E01BRH***0!TIA*E01PRH***0!TIA*E01SOH***1250!"
                      "TIA*E01DEH***0!TIA*E01THI***0!TIA*E01THO***0!TIA*E01FMV******150050!"
                      "FGS*AL!TIA*104***2000!TIA*144***3000!TIA*143***1000!"
                      "TIA*OTH**  AB*0!TIA*OTH**XYZW*-1500!"
                      "FGS*PI!TIA*E1PI*1500*410****2000!FGS*DI!FGS*AP!TIA*E1AP*0*9661****0!"
                      "TIA*E2AP*0*9662****0!");
    EXPECT_EQ(w.count, 9 + 9 + 3 + 2 + 3);
    EXPECT_EQ(s.GetLiveStockInvCount(), 1);
}

TEST(T1273Harmonized, ScaledValuesSaturate) {
    S s;
    s.m_crop_inventory.fld_crop_a_1.m_strValue = "W1";
    s.m_crop_inventory.fld_crop_d_1.m_dValue = 3e6;
    s.m_crop_inventory.fld_crop_e_1.m_dValue = -3e6;
    const std::string text = Write(s).text;
    EXPECT_NE(text.find("TIA*E01AC***2147483647!TIA*E01SI***-2147483648!"), std::string::npos) << text;
}
