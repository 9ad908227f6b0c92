// The worksheet dialogs of T1 lines: each shows the supporting amounts of one line on a T1
// object, lets the user type the entries, recalculates the line through the T1's own
// operation and confirms or cancels. Pages build them with their T1 object and no parent.
#pragma once

#include "afx/afxwin.h"
#include "kv_control/controls.h"
#include "kv_control/worksheetdlg.h"

class CTaxData_T1;

// Template numbers.
enum : UINT {
    IDD_CWORKSHEET_T1_F104 = 414,
    IDD_CWORKSHEET_T1_F115 = 402,
    IDD_CWORKSHEET_T1_F117 = 479,
    IDD_CWORKSHEET_T1_F122 = 489,
    IDD_CWORKSHEET_T1_F129 = 401,
    IDD_CWORKSHEET_T1_F130 = 403,
    IDD_CWORKSHEET_T1_F144 = 431,
    IDD_CWORKSHEET_T1_F145 = 432,
    IDD_CWORKSHEET_T1_F150 = 494,
    IDD_CWORKSHEET_T1_F207 = 455,
    IDD_CWORKSHEET_T1_F212 = 437,
    IDD_CWORKSHEET_T1_F213 = 482,
    IDD_CWORKSHEET_T1_F217 = 444,
    IDD_CWORKSHEET_T1_F232 = 415,
    IDD_CWORKSHEET_T1_F249 = 434,
    IDD_CWORKSHEET_T1_F251 = 416,
    IDD_CWORKSHEET_T1_F252 = 409,
    IDD_CWORKSHEET_T1_256 = 429,
    IDD_CWORKSHEET_T1_F437 = 410,
    IDD_CWORKSHEET_T1_F440 = 469,
    IDD_CWORKSHEET_T1_SPOUSENETINCOME = 471,
    IDD_CWORKSHEET_FED_235 = 459,
    IDD_CWORKSHEET_FED_452 = 465,
    IDD_TAXFORM_TPEMAIL_TAB1 = 499,
};

class CWorkSheet_T1_F104 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F104)
    CWorkSheet_T1_F104(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F104() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5116;
    CNormalFloatEdit m_ed5120;
    CNormalFloatEdit m_ed5119;
    CNormalFloatEdit m_ed5118;
    CNormalFloatEdit m_ed5117;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F115 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F115)
    CWorkSheet_T1_F115(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F115() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5085;
    CNormalFloatEdit m_ed5086;
    CNormalFloatEdit m_ed5089;
    CNormalFloatEdit m_ed5088;
    int m_nCheck5438 = 0;
    CNormalFloatEdit m_ed5092;
    CNormalFloatEdit m_ed5091;
    CNormalFloatEdit m_ed5090;
    CNormalFloatEdit m_ed5087;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_F117 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_F117)
    CWorksheet_T1_F117(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_F117() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5412;
    CNormalFloatEdit m_ed5413;
    CNormalFloatEdit m_ed5414;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_F122 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_F122)
    CWorksheet_T1_F122(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_F122() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFlatEdit m_ed1188;
    CNormalFloatEdit m_ed1185;
    CNormalFlatEdit m_ed1189;
    CNormalFloatEdit m_ed1170;
    CNormalFlatEdit m_ed1194;
    CNormalFloatEdit m_ed1171;
    CNormalFloatEdit m_ed1187;
    int m_nCheck10287 = 0;
    CNormalFloatEdit m_ed1199;
    CNormalFloatEdit m_ed1200;
    CNormalFloatEdit m_ed1201;
    int m_nRadio10498 = -1;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F129 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F129)
    CWorkSheet_T1_F129(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F129() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5081;
    CNormalFloatEdit m_ed5082;
    CNormalFloatEdit m_ed5086;
    CNormalFloatEdit m_ed5084;
    CNormalFloatEdit m_ed5085;
    CNormalFloatEdit m_ed5087;
    CNormalFloatEdit m_ed5088;
    CNormalFloatEdit m_ed5083;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F130 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F130)
    CWorkSheet_T1_F130(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F130() override;
    void DoDataExchange(CDataExchange *pDX) override;
    LONG Validate() override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5089;
    CNormalFloatEdit m_ed5094;
    CNormalFloatEdit m_ed5091;
    CNormalFloatEdit m_ed5092;
    CNormalFloatEdit m_ed5093;
    CNormalFloatEdit m_ed5090;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F144 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F144)
    CWorkSheet_T1_F144(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F144() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5206;
    CNormalFloatEdit m_ed5207;
    CNormalFloatEdit m_ed5208;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F145 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F145)
    CWorkSheet_T1_F145(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F145() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5209;
    CNormalFloatEdit m_ed5210;
    CNormalFloatEdit m_ed5211;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F150 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F150)
    CWorkSheet_T1_F150(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F150() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5442;
    CNormalFloatEdit m_ed5443;
    CNormalFloatEdit m_ed5444;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F207 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F207)
    CWorkSheet_T1_F207(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F207() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5307;
    CNormalFloatEdit m_ed5308;
    CNormalFloatEdit m_ed5310;
    CNormalFloatEdit m_ed5311;
    CNormalFloatEdit m_ed5312;
    CNormalFloatEdit m_ed5309;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F212 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F212)
    CWorkSheet_T1_F212(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F212() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5222;
    CNormalFloatEdit m_ed5223;
    CNormalFloatEdit m_ed5224;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_F213 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_F213)
    CWorksheet_T1_F213(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_F213() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5422;
    CNormalFloatEdit m_ed5423;
    CNormalFloatEdit m_ed5424;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F217 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F217)
    CWorkSheet_T1_F217(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F217() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5250;
    CNormalFloatEdit m_ed5251;
    CNormalFloatEdit m_ed5252;
    CNormalFloatEdit m_ed5253;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F232 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F232)
    CWorkSheet_T1_F232(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F232() override;
    void DoDataExchange(CDataExchange *pDX) override;
    LONG Validate() override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5123;
    CNormalFloatEdit m_ed5130;
    CNormalFloatEdit m_ed5132;
    CNormalFloatEdit m_ed5120;
    CNormalFloatEdit m_ed5131;
    CNormalFloatEdit m_ed5133;
    CNormalFloatEdit m_ed5129;
    CNormalFloatEdit m_ed5206;
    CNormalFloatEdit m_ed5118;
    CNormalFloatEdit m_ed5122;
    CNormalFloatEdit m_ed5134;
    CNormalFloatEdit m_ed5135;
    CNormalFloatEdit m_ed5125;
    CNormalFloatEdit m_ed5119;
    CNormalFloatEdit m_ed5121;
    CNormalFloatEdit m_ed5124;
    CNormalFloatEdit m_ed5126;
    CNormalFloatEdit m_ed5127;
    CNormalFloatEdit m_ed5128;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F249 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F249)
    CWorkSheet_T1_F249(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F249() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5212;
    CNormalFloatEdit m_ed5215;
    CNormalFloatEdit m_ed5217;
    CNormalFloatEdit m_ed5216;
    CNormalFloatEdit m_ed5213;
    CNormalFloatEdit m_ed5214;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F251 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F251)
    CWorkSheet_T1_F251(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F251() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5121;
    CNormalFloatEdit m_ed5122;
    CNormalFloatEdit m_ed5123;
    CNormalFloatEdit m_ed5124;
    CNormalFloatEdit m_ed5125;
    CNormalFloatEdit m_ed5120;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F252 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F252)
    CWorkSheet_T1_F252(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F252() override;
    void DoDataExchange(CDataExchange *pDX) override;
    LONG Validate() override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5102;
    CNormalFloatEdit m_ed5103;
    CNormalFloatEdit m_ed5104;
    CNormalFloatEdit m_ed5105;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_256 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_256)
    CWorksheet_T1_256(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_256() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5204;
    CNormalFloatEdit m_ed5205;
    CNormalFloatEdit m_ed5201;
    CNormalFloatEdit m_ed5206;
    CNormalFloatEdit m_ed5202;
    CNormalFloatEdit m_ed5203;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T1_F437 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T1_F437)
    CWorkSheet_T1_F437(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T1_F437() override;
    void DoDataExchange(CDataExchange *pDX) override;
    BOOL OnInitDialog() override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5106;
    CNormalFloatEdit m_ed5107;
    CNormalFloatEdit m_ed5109;
    CNormalFloatEdit m_ed5110;
    CNormalFloatEdit m_ed5111;
    CNormalFloatEdit m_ed5108;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_F440 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_F440)
    CWorksheet_T1_F440(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_F440() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void GetDataFromDoc() override;
    LONG Validate() override;
    int CalcWorkSheetData() override;

    int m_nRadio5346 = -1;
    CNormalFloatEdit m_ed5348;

    DECLARE_MESSAGE_MAP()
};

class CWorksheet_T1_SpouseNetIncome : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorksheet_T1_SpouseNetIncome)
    CWorksheet_T1_SpouseNetIncome(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorksheet_T1_SpouseNetIncome() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5382;
    CNormalFloatEdit m_ed5383;
    CNormalFloatEdit m_ed5384;
    CNormalFloatEdit m_ed5386;
    CNormalFloatEdit m_ed5387;
    CNormalFloatEdit m_ed5385;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_Fed_235 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_Fed_235)
    CWorkSheet_Fed_235(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_Fed_235() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void SaveFieldForCancel() override;
    void RestoreFieldForCancel() override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5082;
    CNormalFloatEdit m_ed5083;
    CNormalFloatEdit m_ed5084;
    CNormalFloatEdit m_ed5085;
    CNormalFloatEdit m_ed5086;
    CNormalFloatEdit m_ed5087;
    CNormalFloatEdit m_ed5088;
    CNormalFloatEdit m_ed5096;
    CNormalFloatEdit m_ed5101;
    CNormalFloatEdit m_ed5097;
    CNormalFloatEdit m_ed5098;
    CNormalFloatEdit m_ed5089;
    CNormalFloatEdit m_ed5099;
    CNormalFloatEdit m_ed5102;
    CNormalFloatEdit m_ed5103;
    CNormalFloatEdit m_ed5104;
    CNormalFloatEdit m_ed5100;
    CNormalFloatEdit m_ed5090;
    CNormalFloatEdit m_ed5091;
    CNormalFloatEdit m_ed5092;
    CNormalFloatEdit m_ed5093;
    CNormalFloatEdit m_ed5094;
    CNormalFloatEdit m_ed5095;
    double m_dSavedT4AOASBox20 = 0.0;
    double m_dSavedLine235 = 0.0;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_Fed_452 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_Fed_452)
    CWorkSheet_Fed_452(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_Fed_452() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;

    CNormalFloatEdit m_ed5147;
    CNormalFloatEdit m_ed5148;
    CNormalFloatEdit m_ed5149;
    CNormalFloatEdit m_ed5158;
    CNormalFloatEdit m_ed5154;
    CNormalFloatEdit m_ed5161;
    CNormalFloatEdit m_ed5159;
    CNormalFloatEdit m_ed5160;
    CNormalFloatEdit m_ed5155;
    CNormalFloatEdit m_ed5156;
    CNormalFloatEdit m_ed5162;
    CNormalFloatEdit m_ed5163;
    CNormalFloatEdit m_ed5164;
    CNormalFloatEdit m_ed5157;
    CNormalFloatEdit m_ed5150;
    CNormalFloatEdit m_ed5151;
    CNormalFloatEdit m_ed5152;
    CNormalFloatEdit m_ed5153;
    CNormalFloatEdit m_ed5146;

    DECLARE_MESSAGE_MAP()
};

// The taxpayer's e-mail address for online mail and the consent to its terms (worksheet 1001 of
// T1 page 1). It has no calculation and no check of its own.
class TaxForm_TPEMAIL_tab1 : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(TaxForm_TPEMAIL_tab1)
    TaxForm_TPEMAIL_tab1(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~TaxForm_TPEMAIL_tab1() override;
    void DoDataExchange(CDataExchange *pDX) override;
    int CalcWorkSheetData() override;
    void SaveFieldForCancel() override;
    void RestoreFieldForCancel() override;

    CMyStatic m_stcGoGreen;
    CMyStatic m_stcTerms;
    CNormalFlatEdit m_edEmail;
    int m_nAgree = 0;
    CString m_strSavedEmail;
    int m_nSavedAgree = 0;

    DECLARE_MESSAGE_MAP()
};
