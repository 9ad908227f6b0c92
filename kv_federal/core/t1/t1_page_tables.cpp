// Information-text, forward-edit and run-time binding tables of the four T1 pages, in
// registration order.
#include "kv_federal/core/t1/t1_page_tables.h"

namespace t1pages {

const T1PageInfo kTab2Info[] = {
    {11415, 62698}, {11416, 62704}, {11419, 62700}, {11420, 62699},
    {11421, 62699}, {11430, 62701}, {11438, 62841}, {11461, 62702},
};
const int kTab2InfoCount = 8;

const T1PageForward kTab2Forward[] = {
    {11425, 118}, {11431, 5},   {11432, 5},   {11433, 5},   {11439, 12},
    {11440, 12},  {11441, 4},   {11447, 125}, {11448, 125}, {11449, 125},
    {11450, 125}, {11451, 131}, {11452, 131}, {11457, 51},  {11458, 51},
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
    {11470, 7},   {11473, 118}, {11476, 13},  {11477, 14}, {11481, 102}, {11484, 5},
    {11485, 148}, {11486, 107}, {11488, 103}, {11506, 40}, {11507, 49},
};
const int kTab3ForwardCount = 11;

const T1PageBinding kPart4LateBindings[] = {
    {11321, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_FileStatus"},
    {11323, T1PageCtrl::Flat, 0, T1PageBind::Edit, "fld_ConfirmCode"},
};
const int kPart4LateBindingsCount = 2;

const T1PageInfo kPart4Info[] = {
    {1082, 62716},
    {1083, 62717},
    {1086, 62736},
};
const int kPart4InfoCount = 3;

const T1PageForward kPart4Forward[] = {
    {1044, 2}, {1045, 148}, {1046, 139}, {1012, 148}, {1015, 23}, {1103, 119}, {1089, 20}, {1185, 28},
};
const int kPart4ForwardCount = 8;

const T1PageForward kPart4YTForward[] = {
    {1044, 2},   {1045, 148}, {1046, 139}, {1085, 85}, {1102, 85},
    {1012, 148}, {1015, 23},  {1103, 119}, {1089, 20}, {1185, 28},
};
const int kPart4YTForwardCount = 10;

const T1PageForward kPart4QCForward[] = {
    {1045, 148}, {1046, 139}, {1015, 23}, {1089, 20}, {1185, 28},
};
const int kPart4QCForwardCount = 5;

const T1PageCombo kTab1ProvinceCombos[] = {
    {11342, "fld_iProvResidence"},
    {11359, "fld_iTaxProv"},
    {11364, "fld_iProvOtherThanMailAddr"},
    {11365, "fld_iProvSelfEmp"},
};
const int kTab1ProvinceCombosCount = 4;

} // namespace t1pages
