// Binding, information-text and forward-edit tables of the four T1 pages, in registration order.
#include "kv_federal/core/t1/t1_page_tables.h"

namespace t1pages {


const T1PageInfo kTab2Info[] = {
    {11415, 62698},
    {11416, 62704},
    {11419, 62700},
    {11420, 62699},
    {11421, 62699},
    {11430, 62701},
    {11438, 62841},
    {11461, 62702},
};
const int kTab2InfoCount = 8;

const T1PageForward kTab2Forward[] = {
    {11425, 118},
    {11431, 5},
    {11432, 5},
    {11433, 5},
    {11439, 12},
    {11440, 12},
    {11441, 4},
    {11447, 125},
    {11448, 125},
    {11449, 125},
    {11450, 125},
    {11451, 131},
    {11452, 131},
    {11457, 51},
    {11458, 51},
};
const int kTab2ForwardCount = 15;


const T1PageInfo kTab3Info[] = {
    {11468, 62714},
    {11487, 62812},
    {11499, 62711},
    {11500, 62715},
};
const int kTab3InfoCount = 4;

const T1PageForward kTab3Forward[] = {
    {11470, 7},
    {11473, 118},
    {11476, 13},
    {11477, 14},
    {11481, 102},
    {11484, 5},
    {11485, 148},
    {11486, 107},
    {11488, 103},
    {11506, 40},
    {11507, 49},
};
const int kTab3ForwardCount = 11;

const T1PageBinding kPart4Bindings[] = {
    {1044, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_420"},
    {1045, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_421"},
    {1046, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_430"},
    {1082, T1PageCtrl::Info, 0, T1PageBind::Edit, "fld_422"},
    {1084, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_435"},
    {1086, T1PageCtrl::WsFloat, 437, T1PageBind::Edit, "fld_437"},
    {1087, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_440"},
    {1012, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_448"},
    {1015, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_450"},
    {1088, T1PageCtrl::WsFloat, 452, T1PageBind::Edit, "fld_452"},
    {1103, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_453"},
    {1089, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_454"},
    {1090, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_456"},
    {1185, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_457"},
    {1091, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_476"},
    {1018, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_482"},
    {1020, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_482"},
    {1019, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_483"},
    {1093, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_484"},
    {1094, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_485"},
    {1095, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_465"},
    {1096, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_466"},
    {1097, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profname"},
    {1098, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr1"},
    {1099, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr2"},
    {1100, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr3"},
    {1101, T1PageCtrl::Phone, 0, T1PageBind::Edit, "fld_profphone"},
};
const int kPart4BindingsCount = 27;

const T1PageBinding kPart4LateBindings[] = {
    {11321, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_FileStatus"},
    {11323, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_ConfirmCode"},
};
const int kPart4LateBindingsCount = 2;

const T1PageBinding kPart4YTBindings[] = {
    {1085, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_432"},
    {1102, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_441"},
};
const int kPart4YTBindingsCount = 2;

const T1PageBinding kPart4QCBindings[] = {
    {1044, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_420"},
    {1045, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_421"},
    {1046, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_430"},
    {1082, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_422"},
    {1084, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_435"},
    {1086, T1PageCtrl::WsFloat, 437, T1PageBind::Edit, "fld_437"},
    {1119, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_438"},
    {1097, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_439"},
    {1098, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_439"},
    {1087, T1PageCtrl::WsFloat, 440, T1PageBind::Edit, "fld_440"},
    {1015, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_450"},
    {1088, T1PageCtrl::WsFloat, 452, T1PageBind::Edit, "fld_452"},
    {1089, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_454"},
    {1090, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_456"},
    {1185, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_457"},
    {1091, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_476"},
    {1018, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_482"},
    {1020, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_482"},
    {1019, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_483"},
    {1093, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_484"},
    {1094, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_485"},
    {1099, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profname"},
    {10485, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr1"},
    {1101, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr2"},
    {1102, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_profaddr3"},
    {1103, T1PageCtrl::Phone, 0, T1PageBind::Edit, "fld_profphone"},
};
const int kPart4QCBindingsCount = 26;

const T1PageInfo kPart4Info[] = {
    {1082, 62716},
    {1083, 62717},
    {1086, 62736},
};
const int kPart4InfoCount = 3;

const T1PageForward kPart4Forward[] = {
    {1044, 2},
    {1045, 148},
    {1046, 139},
    {1012, 148},
    {1015, 23},
    {1103, 119},
    {1089, 20},
    {1185, 28},
};
const int kPart4ForwardCount = 8;

const T1PageForward kPart4YTForward[] = {
    {1044, 2},
    {1045, 148},
    {1046, 139},
    {1085, 85},
    {1102, 85},
    {1012, 148},
    {1015, 23},
    {1103, 119},
    {1089, 20},
    {1185, 28},
};
const int kPart4YTForwardCount = 10;

const T1PageForward kPart4QCForward[] = {
    {1045, 148},
    {1046, 139},
    {1015, 23},
    {1089, 20},
    {1185, 28},
};
const int kPart4QCForwardCount = 5;

const T1PageBinding kTab1CommonBindings[] = {
    {11331, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_FirstName"},
    {11332, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_LastName"},
    {11333, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iLastnameChanged"},
    {11336, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_Addr"},
    {11337, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_AddrCareOf"},
    {11338, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_LargerPOBox"},
    {11339, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_Addr_RR"},
    {11340, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_LargerCity"},
    {11341, T1PageCtrl::Phone, 0, T1PageBind::Edit, "fld_Phone"},
    {11343, T1PageCtrl::Postcode, 0, T1PageBind::Edit, "fld_PostCode"},
    {11345, T1PageCtrl::SIN, 0, T1PageBind::Edit, "fld_SinNum"},
    {11346, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DOB"},
    {11347, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nLanguage"},
    {11349, T1PageCtrl::WsFlat, 1001, T1PageBind::Edit, "fld_TPEmail"},
    {11350, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nMaritalStatus"},
    {11356, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bMarritalChange"},
    {11360, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DateOfMove"},
    {11361, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iHomeAddrSameAsMailAddr"},
    {11366, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DOEntry"},
    {11367, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DODepart"},
    {11369, T1PageCtrl::SIN, 0, T1PageBind::Edit, "fld_SinNumOfSpouse"},
    {11370, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_FirstNameOfSpouse"},
    {11371, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DOBSpouse"},
    {11372, T1PageCtrl::WsFloat, 236, T1PageBind::Edit, "fld_SpouseIncomeLine236"},
    {11373, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_SpouseUUCB"},
    {11374, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_SpouseUCCBRepayment"},
    {11375, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_spouse_RDSP_income"},
    {11376, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_spouse_RDSP_repayment"},
    {11377, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_SpouseDOEntry"},
    {11378, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bSpouseSelfEmp"},
    {11380, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bSpouseNonResident"},
    {11383, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_DOD"},
    {11385, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bBankrupt"},
    {11387, T1PageCtrl::Date, 0, T1PageBind::Date, "fld_BankruptDate"},
    {11388, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_PostBankruptNetIncome"},
};
const int kTab1CommonBindingsCount = 35;

const T1PageCombo kTab1ProvinceCombos[] = {
    {11342, "fld_iProvResidence"},
    {11359, "fld_iTaxProv"},
    {11364, "fld_iProvOtherThanMailAddr"},
    {11365, "fld_iProvSelfEmp"},
};
const int kTab1ProvinceCombosCount = 4;

const T1PageBinding kTab1Bindings[] = {
    {11400, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11401, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11397, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11402, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11404, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11406, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11408, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11410, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
};
const int kTab1BindingsCount = 8;

const T1PageBinding kTab1ONBindings[] = {
    {11390, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11393, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11397, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11399, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11401, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11403, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11405, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11407, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
    {11409, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElectionForUnderPayment"},
};
const int kTab1ONBindingsCount = 9;

const T1PageBinding kTab1NLBindings[] = {
    {11390, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iLivingInInuit"},
    {11394, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11397, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11401, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11403, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11405, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11407, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11409, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11411, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
    {11413, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElectionForUnderPayment"},
};
const int kTab1NLBindingsCount = 10;

const T1PageBinding kTab1YTBindings[] = {
    {11390, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iIsYTFirstNation"},
    {11394, T1PageCtrl::Flat, 0, T1PageBind::Text, "fld_FirstNationID"},
    {11395, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iCitizenSelfGov"},
    {11398, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11401, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11405, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11407, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11409, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11411, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11413, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11415, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
    {11417, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElectionForUnderPayment"},
};
const int kTab1YTBindingsCount = 12;

const T1PageBinding kTab1NTBindings[] = {
    {11390, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iTlicho"},
    {11393, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iThchoPart"},
    {11399, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11402, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11406, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11408, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11410, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11412, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11414, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11416, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
    {11418, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElectionForUnderPayment"},
};
const int kTab1NTBindingsCount = 11;

const T1PageBinding kTab1BCBindings[] = {
    {11390, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iIsBCNisga"},
    {11393, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iCitizenBCNisga"},
    {11396, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nCitizen"},
    {11399, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nElectoral"},
    {11403, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_nForeignProperty"},
    {11405, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bVolunteerProgram"},
    {11407, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bCommunal"},
    {11409, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_m_iSameNameAddrAsLastYear"},
    {11411, T1PageCtrl::None, 0, T1PageBind::Check, "fld_m_bRefundTransfer"},
    {11413, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElection"},
    {11415, T1PageCtrl::None, 0, T1PageBind::Check, "fld_bCPPElectionForUnderPayment"},
};
const int kTab1BCBindingsCount = 11;

} // namespace t1pages
