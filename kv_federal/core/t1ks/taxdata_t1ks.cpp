#include "kv_federal/core/t1ks/taxdata_t1ks.h"

CTaxData_T1KS::CTaxData_T1KS() : CTaxData_Form(FORMTYPE_T1KS) {
    RegisterFields();
    // The three birth and death dates of the identification start as never entered.
    DOD.SetNotEntered();
    DOBSpouse.SetNotEntered();
    DOB.SetNotEntered();
}

CTaxData_T1KS::CTaxData_T1KS(const CTaxData_T1KS &o)
    : CTaxData_Form(o), fld_SIN(o.fld_SIN), fld_Phone(o.fld_Phone), FirstName(o.FirstName),
      LastName(o.LastName), FullName(o.FullName), Phone(o.Phone), AddrForPrintNotused(o.AddrForPrintNotused),
      Addr(o.Addr), Careof(o.Careof), LargerPOBox(o.LargerPOBox), LargerCity(o.LargerCity),
      Province(o.Province), PostCode(o.PostCode), SinNum(o.SinNum), nLanguage(o.nLanguage), DOD(o.DOD),
      nMaritalStatus(o.nMaritalStatus), SinNumOfSpouse(o.SinNumOfSpouse), EFileNumber(o.EFileNumber),
      EFileConfirmation(o.EFileConfirmation), DOBSpouse(o.DOBSpouse), DOB(o.DOB),
      bSpouseSelfEmp(o.bSpouseSelfEmp), m_bMarritalChange(o.m_bMarritalChange),
      SpouseIncomeLine236(o.SpouseIncomeLine236), fld_5229(o.fld_5229), fld_5230(o.fld_5230),
      nForeignProperty(o.nForeignProperty), nGSTCredit(o.nGSTCredit), nElectoral(o.nElectoral),
      IsRefund(o.IsRefund), m_bCommunal(o.m_bCommunal),
      m_iSameNameAddrAsLastYear(o.m_iSameNameAddrAsLastYear), m_bRefundTransfer(o.m_bRefundTransfer),
      fld_bCPPElection(o.fld_bCPPElection),
      fld_bCPPElectionForUnderPayment(o.fld_bCPPElectionForUnderPayment), field_101(o.field_101),
      field_102(o.field_102), field_104(o.field_104), field_113(o.field_113), field_114(o.field_114),
      field_152(o.field_152), field_115(o.field_115), field_116(o.field_116), field_117(o.field_117),
      field_119(o.field_119), field_120(o.field_120), field_121(o.field_121), field_122(o.field_122),
      field_160(o.field_160), field_126(o.field_126), field_127(o.field_127), field_156(o.field_156),
      field_128(o.field_128), field_129(o.field_129), field_specify_130(o.field_specify_130),
      field_130(o.field_130), field_162(o.field_162), field_135(o.field_135), field_164(o.field_164),
      field_137(o.field_137), field_166(o.field_166), field_139(o.field_139), field_168(o.field_168),
      field_141(o.field_141), field_farmincome_section31(o.field_farmincome_section31),
      field_170(o.field_170), field_143(o.field_143), field_144(o.field_144), field_145(o.field_145),
      field_146(o.field_146), field_147(o.field_147), field_150(o.field_150), field_selfinc(o.field_selfinc),
      field_use01(o.field_use01), field_use02(o.field_use02), field_use03(o.field_use03),
      field_use04(o.field_use04), field_use05(o.field_use05), field_use06(o.field_use06),
      field_206(o.field_206), field_207(o.field_207), field_208(o.field_208), field_209(o.field_209),
      field_210(o.field_210), field_212(o.field_212), field_213(o.field_213), field_214(o.field_214),
      field_215(o.field_215), field_228(o.field_228), field_217(o.field_217), field_219A(o.field_219A),
      field_219(o.field_219), field_230(o.field_230), field_220(o.field_220), field_221(o.field_221),
      field_222(o.field_222), field_224(o.field_224), field_229(o.field_229), field_231(o.field_231),
      field_232_specify(o.field_232_specify), field_232(o.field_232), field_233(o.field_233),
      field_234(o.field_234), field_235(o.field_235), field_236(o.field_236), field_244(o.field_244),
      field_248(o.field_248), field_249(o.field_249), field_250(o.field_250), field_251(o.field_251),
      field_252(o.field_252), field_253(o.field_253), field_254(o.field_254), field_255(o.field_255),
      field_256(o.field_256), field_256_specify(o.field_256_specify), field_257(o.field_257),
      field_260(o.field_260), field_licensed_260(o.field_licensed_260), field_420(o.field_420),
      field_421(o.field_421), field_422(o.field_422), field_428(o.field_428), field_432(o.field_432),
      field_435(o.field_435), field_437(o.field_437), field_438(o.field_438), field_439(o.field_439),
      field_440(o.field_440), field_441(o.field_441), field_448(o.field_448), field_450(o.field_450),
      field_452(o.field_452), field_454(o.field_454), field_456(o.field_456), field_457(o.field_457),
      field_476(o.field_476), field_479(o.field_479), field_482(o.field_482), field_483(o.field_483),
      TaxRefund(o.TaxRefund), TaxBalanceDue(o.TaxBalanceDue), field_taxrate(o.field_taxrate),
      field_465(o.field_465), field_466(o.field_466), fld_unused_RRSP(o.fld_unused_RRSP),
      fld_RRSP_Limit_NextYear(o.fld_RRSP_Limit_NextYear), fld_T1M_CarryForward(o.fld_T1M_CarryForward),
      fld_CNIL1(o.fld_CNIL1), fld_CNIL2(o.fld_CNIL2), fld_CapitalLoss(o.fld_CapitalLoss),
      fld_FarmLoss(o.fld_FarmLoss), fld_Tuition_Unused_Fed(o.fld_Tuition_Unused_Fed),
      fld_Tuition_Unused_Prov(o.fld_Tuition_Unused_Prov), fld_GST_credit(o.fld_GST_credit),
      fld_CCTB(o.fld_CCTB), fld_TrilliumBenefit(o.fld_TrilliumBenefit),
      fld_ProvChildBenefit(o.fld_ProvChildBenefit), field_180(o.field_180),
      field_reserved02(o.field_reserved02), field_reserved03(o.field_reserved03),
      field_reserved04(o.field_reserved04), field_reserved05(o.field_reserved05),
      field_reserved06(o.field_reserved06), field_reserved07(o.field_reserved07),
      field_reserved08(o.field_reserved08), fld_preparer_name(o.fld_preparer_name),
      fld_preparer_phone(o.fld_preparer_phone), fld_preparer_addr_1(o.fld_preparer_addr_1),
      fld_preparer_addr_2(o.fld_preparer_addr_2), fld_preparer_addr_3(o.fld_preparer_addr_3),
      fld_300(o.fld_300), fld_301(o.fld_301), fld_303(o.fld_303), fld_305(o.fld_305), fld_367(o.fld_367),
      fld_306(o.fld_306), fld_308(o.fld_308), fld_310(o.fld_310), fld_312(o.fld_312), fld_317(o.fld_317),
      fld_CAN_emp_amt(o.fld_CAN_emp_amt), fld_transit_amt(o.fld_transit_amt), fld_365(o.fld_365),
      fld_368(o.fld_368), fld_369(o.fld_369), fld_313(o.fld_313), fld_314(o.fld_314), fld_315(o.fld_315),
      fld_316(o.fld_316), fld_318(o.fld_318), fld_319(o.fld_319), fld_323(o.fld_323), fld_324(o.fld_324),
      fld_326(o.fld_326), fld_330(o.fld_330), fld_331(o.fld_331), fld_332(o.fld_332), fld_335(o.fld_335),
      fld_338(o.fld_338), fld_349(o.fld_349), fld_350(o.fld_350), fld_409(o.fld_409), fld_410(o.fld_410),
      fld_412(o.fld_412), fld_413(o.fld_413), fld_414(o.fld_414), fld_424(o.fld_424), fld_425(o.fld_425),
      fld_427(o.fld_427), fld_431(o.fld_431), fld_433(o.fld_433), fld_445(o.fld_445), fld_351(o.fld_351),
      fld_353(o.fld_353), fld_355(o.fld_355), fld_357(o.fld_357), fld_360(o.fld_360), fld_361(o.fld_361),
      fld_106(o.fld_106), fld_107(o.fld_107), fld_109(o.fld_109), fld_110(o.fld_110), fld_123(o.fld_123),
      fld_124(o.fld_124), fld_131(o.fld_131), fld_132(o.fld_132), fld_136(o.fld_136), fld_138(o.fld_138),
      fld_151(o.fld_151), fld_153(o.fld_153), fld_154(o.fld_154), fld_155(o.fld_155), fld_158(o.fld_158),
      fld_159(o.fld_159), fld_161(o.fld_161), fld_173(o.fld_173), fld_174(o.fld_174), fld_176(o.fld_176),
      fld_178(o.fld_178), fld_195(o.fld_195), fld_240(o.fld_240), fld_245(o.fld_245), fld_246(o.fld_246),
      fld_247(o.fld_247), fld_259(o.fld_259), fld_262(o.fld_262), fld_263(o.fld_263), fld_264(o.fld_264),
      fld_371(o.fld_371), fld_373(o.fld_373), fld_337(o.fld_337), fld_339(o.fld_339), fld_340(o.fld_340),
      fld_342(o.fld_342), fld_320(o.fld_320), fld_321(o.fld_321), fld_322(o.fld_322), fld_327(o.fld_327),
      fld_167(o.fld_167), fld_169(o.fld_169), fld_133(o.fld_133), fld_148(o.fld_148), fld_443(o.fld_443),
      fld_446(o.fld_446), fld_6625(o.fld_6625), fld_6626(o.fld_6626), fld_6627(o.fld_6627),
      fld_6630(o.fld_6630), fld_6631(o.fld_6631), fld_6632(o.fld_6632), fld_6636(o.fld_6636),
      fld_6637(o.fld_6637), fld_6638(o.fld_6638), fld_6642(o.fld_6642), fld_6643(o.fld_6643),
      fld_6644(o.fld_6644), fld_6648(o.fld_6648), fld_6649(o.fld_6649), fld_6650(o.fld_6650),
      fld_6655(o.fld_6655), fld_460(o.fld_460), fld_461(o.fld_461), fld_462(o.fld_462), fld_463(o.fld_463),
      fld_471(o.fld_471), fld_472(o.fld_472), fld_473(o.fld_473), fld_6770(o.fld_6770), fld_6772(o.fld_6772),
      fld_6773(o.fld_6773), fld_6774(o.fld_6774), fld_5569(o.fld_5569), fld_5570(o.fld_5570),
      fld_5571(o.fld_5571), fld_6782(o.fld_6782), fld_6783(o.fld_6783), fld_6784(o.fld_6784),
      fld_6786(o.fld_6786), fld_6787(o.fld_6787), fld_6788(o.fld_6788), fld_6789(o.fld_6789),
      fld_6790(o.fld_6790), fld_6791(o.fld_6791), fld_6795(o.fld_6795), fld_6796(o.fld_6796),
      fld_6798(o.fld_6798), fld_6801(o.fld_6801), fld_5365(o.fld_5365), fld_6808(o.fld_6808),
      fld_6810(o.fld_6810), fld_6811(o.fld_6811), fld_6813(o.fld_6813), fld_6672(o.fld_6672),
      fld_6673(o.fld_6673), fld_6675(o.fld_6675), fld_6827(o.fld_6827), fld_6828(o.fld_6828),
      fld_6822(o.fld_6822), fld_6823(o.fld_6823), fld_6824(o.fld_6824), fld_6825(o.fld_6825),
      fld_6826(o.fld_6826), fld_6850(o.fld_6850), fld_6851(o.fld_6851), fld_6852(o.fld_6852),
      fld_6853(o.fld_6853), fld_6854(o.fld_6854), fld_6855(o.fld_6855), fld_6856(o.fld_6856),
      fld_6857(o.fld_6857), fld_6858(o.fld_6858), fld_6859(o.fld_6859), fld_6860(o.fld_6860),
      fld_6861(o.fld_6861), fld_6862(o.fld_6862), fld_6863(o.fld_6863), fld_6864(o.fld_6864),
      fld_6865(o.fld_6865), fld_6866(o.fld_6866), fld_6867(o.fld_6867), fld_6868(o.fld_6868),
      fld_6869(o.fld_6869), fld_6870(o.fld_6870), fld_6871(o.fld_6871), fld_6872(o.fld_6872),
      fld_6873(o.fld_6873), fld_6874(o.fld_6874), fld_6875(o.fld_6875), fld_6876(o.fld_6876),
      fld_6877(o.fld_6877), fld_6878(o.fld_6878), fld_6835(o.fld_6835), fld_6836(o.fld_6836),
      fld_6837(o.fld_6837), fld_6838(o.fld_6838), fld_6520(o.fld_6520), fld_6521(o.fld_6521),
      fld_6522(o.fld_6522), fld_6880(o.fld_6880), fld_6882(o.fld_6882), fld_6883(o.fld_6883),
      fld_6884(o.fld_6884), fld_6885(o.fld_6885), fld_6886(o.fld_6886), fld_6887(o.fld_6887),
      fld_6846(o.fld_6846), fld_6847(o.fld_6847), fld_6169(o.fld_6169), fld_6170(o.fld_6170),
      fld_6680(o.fld_6680), fld_6681(o.fld_6681), fld_6687(o.fld_6687), fld_6688(o.fld_6688),
      fld_6691(o.fld_6691), fld_6692(o.fld_6692), fld_6696(o.fld_6696), fld_6699(o.fld_6699),
      fld_6703(o.fld_6703), fld_6704(o.fld_6704), fld_6706(o.fld_6706), fld_6485(o.fld_6485),
      fld_6486(o.fld_6486), fld_6487(o.fld_6487), fld_6710(o.fld_6710), fld_6711(o.fld_6711),
      fld_6712(o.fld_6712), fld_6713(o.fld_6713), fld_6714(o.fld_6714), fld_6715(o.fld_6715),
      fld_6716(o.fld_6716), fld_6717(o.fld_6717), fld_6720(o.fld_6720), fld_6721(o.fld_6721),
      fld_6722(o.fld_6722), fld_6724(o.fld_6724), fld_6765(o.fld_6765), fld_6749(o.fld_6749),
      fld_6752(o.fld_6752), fld_6757(o.fld_6757), fld_6754(o.fld_6754), fld_6756(o.fld_6756),
      fld_6759(o.fld_6759), fld_5600(o.fld_5600), fld_5601(o.fld_5601), fld_5602(o.fld_5602),
      fld_5603(o.fld_5603), fld_5605(o.fld_5605), fld_5606(o.fld_5606), fld_5607(o.fld_5607),
      fld_5608(o.fld_5608), fld_5609(o.fld_5609), fld_5610(o.fld_5610), fld_5611(o.fld_5611),
      fld_5614(o.fld_5614), fld_5804(o.fld_5804), fld_5808(o.fld_5808), fld_5812(o.fld_5812),
      fld_5816(o.fld_5816), fld_5820(o.fld_5820), fld_5821(o.fld_5821), fld_5822(o.fld_5822),
      fld_5824(o.fld_5824), fld_5828(o.fld_5828), fld_5832(o.fld_5832), fld_5829(o.fld_5829),
      fld_5838(o.fld_5838), fld_5833(o.fld_5833), fld_5836(o.fld_5836), fld_5840(o.fld_5840),
      fld_5844(o.fld_5844), fld_5848(o.fld_5848), fld_5850(o.fld_5850), fld_5852(o.fld_5852),
      fld_5856(o.fld_5856), fld_5860(o.fld_5860), fld_5864(o.fld_5864), fld_5868(o.fld_5868),
      fld_5872(o.fld_5872), fld_5876(o.fld_5876), fld_5880(o.fld_5880), fld_5884(o.fld_5884),
      fld_5896(o.fld_5896), fld_6150(o.fld_6150), fld_6370(o.fld_6370), fld_6003(o.fld_6003),
      fld_6004(o.fld_6004), fld_6006(o.fld_6006), fld_6040(o.fld_6040), fld_6045(o.fld_6045),
      fld_6047(o.fld_6047), fld_6070(o.fld_6070), fld_6071(o.fld_6071), fld_6072(o.fld_6072),
      fld_6074(o.fld_6074), fld_6076(o.fld_6076), fld_6080(o.fld_6080), fld_6081(o.fld_6081),
      fld_6083(o.fld_6083), fld_6085(o.fld_6085), fld_other_6097(o.fld_other_6097),
      fld_other_6099(o.fld_other_6099), fld_6140(o.fld_6140), fld_6151(o.fld_6151), fld_6152(o.fld_6152),
      fld_6153(o.fld_6153), fld_6154(o.fld_6154), fld_6155(o.fld_6155), fld_6156(o.fld_6156),
      fld_6157(o.fld_6157), fld_6158(o.fld_6158), fld_6159(o.fld_6159), fld_6167(o.fld_6167),
      fld_6169_notused(o.fld_6169_notused), fld_6173_notused(o.fld_6173_notused), fld_6175(o.fld_6175),
      fld_6177(o.fld_6177), fld_6178(o.fld_6178), fld_6179(o.fld_6179), fld_6180(o.fld_6180),
      fld_6181_notused(o.fld_6181_notused), fld_6182_notused(o.fld_6182_notused), fld_6195(o.fld_6195),
      fld_6197(o.fld_6197), fld_6199(o.fld_6199), fld_6269(o.fld_6269), fld_6275(o.fld_6275),
      fld_6276(o.fld_6276), fld_6280(o.fld_6280), fld_6338(o.fld_6338), fld_6339(o.fld_6339),
      fld_6340(o.fld_6340), fld_6341(o.fld_6341), fld_6342(o.fld_6342), fld_6355(o.fld_6355),
      fld_6360(o.fld_6360), fld_6361(o.fld_6361), fld_6362(o.fld_6362), fld_6363(o.fld_6363),
      fld_6368(o.fld_6368), fld_6374(o.fld_6374), fld_6376(o.fld_6376), fld_6384(o.fld_6384),
      fld_6881(o.fld_6881), fld_6033(o.fld_6033), fld_6035(o.fld_6035), fld_6049(o.fld_6049),
      fld_6050(o.fld_6050), fld_6051(o.fld_6051), fld_6053(o.fld_6053), fld_6054(o.fld_6054),
      fld_6089(o.fld_6089), fld_6090(o.fld_6090), fld_6095(o.fld_6095), fld_6097(o.fld_6097),
      fld_6099(o.fld_6099), fld_6105(o.fld_6105), fld_6110(o.fld_6110), fld_6112(o.fld_6112),
      fld_6114(o.fld_6114), fld_6116(o.fld_6116), fld_6120(o.fld_6120), fld_6122(o.fld_6122),
      fld_6124(o.fld_6124), fld_6126(o.fld_6126), fld_6130(o.fld_6130), fld_6210(o.fld_6210),
      fld_6220(o.fld_6220), fld_6225(o.fld_6225), fld_6226(o.fld_6226), fld_6227(o.fld_6227),
      fld_6233(o.fld_6233), fld_6234(o.fld_6234), fld_6236(o.fld_6236), fld_6237(o.fld_6237),
      fld_6238(o.fld_6238), fld_6241_notused(o.fld_6241_notused), fld_6243_notused(o.fld_6243_notused),
      fld_6244_notused(o.fld_6244_notused), fld_6245_notused(o.fld_6245_notused),
      fld_6246_notused(o.fld_6246_notused), fld_6247(o.fld_6247), fld_6248(o.fld_6248), fld_6249(o.fld_6249),
      fld_6250(o.fld_6250), fld_6251(o.fld_6251), fld_6255(o.fld_6255), fld_6266(o.fld_6266),
      fld_6310(o.fld_6310), fld_6315(o.fld_6315), fld_6320(o.fld_6320), fld_6321(o.fld_6321),
      fld_6322(o.fld_6322), fld_6324(o.fld_6324), fld_6325(o.fld_6325), fld_6326(o.fld_6326),
      fld_6327(o.fld_6327), fld_6328(o.fld_6328), fld_6329(o.fld_6329), fld_6330(o.fld_6330),
      fld_6331(o.fld_6331), fld_6332(o.fld_6332), fld_6334(o.fld_6334), fld_6352(o.fld_6352),
      fld_6353(o.fld_6353), fld_6354(o.fld_6354), fld_6380(o.fld_6380), fld_6381(o.fld_6381),
      fld_6382(o.fld_6382), fld_6383(o.fld_6383), fld_6385(o.fld_6385), fld_6386(o.fld_6386),
      fld_6387(o.fld_6387), fld_6388(o.fld_6388), fld_6389(o.fld_6389), fld_6390(o.fld_6390),
      fld_6391(o.fld_6391), fld_6393_notused(o.fld_6393_notused), fld_6395_notused(o.fld_6395_notused),
      fld_6397_notused(o.fld_6397_notused), fld_6398_notused(o.fld_6398_notused), fld_5901(o.fld_5901),
      fld_5902(o.fld_5902), fld_5903(o.fld_5903), fld_5905(o.fld_5905), fld_5907(o.fld_5907),
      fld_5909(o.fld_5909), fld_5912(o.fld_5912), fld_5914(o.fld_5914), fld_5916(o.fld_5916),
      fld_5918(o.fld_5918), fld_5920(o.fld_5920) {
    RegisterFields();
}

CTaxData_T1KS &CTaxData_T1KS::operator=(const CTaxData_T1KS &o) {
    if (this == &o)
        return *this;
    CTaxData_Form::operator=(o);
    fld_SIN = o.fld_SIN;
    fld_Phone = o.fld_Phone;
    FirstName = o.FirstName;
    LastName = o.LastName;
    FullName = o.FullName;
    Phone = o.Phone;
    AddrForPrintNotused = o.AddrForPrintNotused;
    Addr = o.Addr;
    Careof = o.Careof;
    LargerPOBox = o.LargerPOBox;
    LargerCity = o.LargerCity;
    Province = o.Province;
    PostCode = o.PostCode;
    SinNum = o.SinNum;
    nLanguage = o.nLanguage;
    DOD = o.DOD;
    nMaritalStatus = o.nMaritalStatus;
    SinNumOfSpouse = o.SinNumOfSpouse;
    EFileNumber = o.EFileNumber;
    EFileConfirmation = o.EFileConfirmation;
    DOBSpouse = o.DOBSpouse;
    DOB = o.DOB;
    bSpouseSelfEmp = o.bSpouseSelfEmp;
    m_bMarritalChange = o.m_bMarritalChange;
    SpouseIncomeLine236 = o.SpouseIncomeLine236;
    fld_5229 = o.fld_5229;
    fld_5230 = o.fld_5230;
    nForeignProperty = o.nForeignProperty;
    nGSTCredit = o.nGSTCredit;
    nElectoral = o.nElectoral;
    IsRefund = o.IsRefund;
    m_bCommunal = o.m_bCommunal;
    m_iSameNameAddrAsLastYear = o.m_iSameNameAddrAsLastYear;
    m_bRefundTransfer = o.m_bRefundTransfer;
    fld_bCPPElection = o.fld_bCPPElection;
    fld_bCPPElectionForUnderPayment = o.fld_bCPPElectionForUnderPayment;
    field_101 = o.field_101;
    field_102 = o.field_102;
    field_104 = o.field_104;
    field_113 = o.field_113;
    field_114 = o.field_114;
    field_152 = o.field_152;
    field_115 = o.field_115;
    field_116 = o.field_116;
    field_117 = o.field_117;
    field_119 = o.field_119;
    field_120 = o.field_120;
    field_121 = o.field_121;
    field_122 = o.field_122;
    field_160 = o.field_160;
    field_126 = o.field_126;
    field_127 = o.field_127;
    field_156 = o.field_156;
    field_128 = o.field_128;
    field_129 = o.field_129;
    field_specify_130 = o.field_specify_130;
    field_130 = o.field_130;
    field_162 = o.field_162;
    field_135 = o.field_135;
    field_164 = o.field_164;
    field_137 = o.field_137;
    field_166 = o.field_166;
    field_139 = o.field_139;
    field_168 = o.field_168;
    field_141 = o.field_141;
    field_farmincome_section31 = o.field_farmincome_section31;
    field_170 = o.field_170;
    field_143 = o.field_143;
    field_144 = o.field_144;
    field_145 = o.field_145;
    field_146 = o.field_146;
    field_147 = o.field_147;
    field_150 = o.field_150;
    field_selfinc = o.field_selfinc;
    field_use01 = o.field_use01;
    field_use02 = o.field_use02;
    field_use03 = o.field_use03;
    field_use04 = o.field_use04;
    field_use05 = o.field_use05;
    field_use06 = o.field_use06;
    field_206 = o.field_206;
    field_207 = o.field_207;
    field_208 = o.field_208;
    field_209 = o.field_209;
    field_210 = o.field_210;
    field_212 = o.field_212;
    field_213 = o.field_213;
    field_214 = o.field_214;
    field_215 = o.field_215;
    field_228 = o.field_228;
    field_217 = o.field_217;
    field_219A = o.field_219A;
    field_219 = o.field_219;
    field_230 = o.field_230;
    field_220 = o.field_220;
    field_221 = o.field_221;
    field_222 = o.field_222;
    field_224 = o.field_224;
    field_229 = o.field_229;
    field_231 = o.field_231;
    field_232_specify = o.field_232_specify;
    field_232 = o.field_232;
    field_233 = o.field_233;
    field_234 = o.field_234;
    field_235 = o.field_235;
    field_236 = o.field_236;
    field_244 = o.field_244;
    field_248 = o.field_248;
    field_249 = o.field_249;
    field_250 = o.field_250;
    field_251 = o.field_251;
    field_252 = o.field_252;
    field_253 = o.field_253;
    field_254 = o.field_254;
    field_255 = o.field_255;
    field_256 = o.field_256;
    field_256_specify = o.field_256_specify;
    field_257 = o.field_257;
    field_260 = o.field_260;
    field_licensed_260 = o.field_licensed_260;
    field_420 = o.field_420;
    field_421 = o.field_421;
    field_422 = o.field_422;
    field_428 = o.field_428;
    field_432 = o.field_432;
    field_435 = o.field_435;
    field_437 = o.field_437;
    field_438 = o.field_438;
    field_439 = o.field_439;
    field_440 = o.field_440;
    field_441 = o.field_441;
    field_448 = o.field_448;
    field_450 = o.field_450;
    field_452 = o.field_452;
    field_454 = o.field_454;
    field_456 = o.field_456;
    field_457 = o.field_457;
    field_476 = o.field_476;
    field_479 = o.field_479;
    field_482 = o.field_482;
    field_483 = o.field_483;
    TaxRefund = o.TaxRefund;
    TaxBalanceDue = o.TaxBalanceDue;
    field_taxrate = o.field_taxrate;
    field_465 = o.field_465;
    field_466 = o.field_466;
    fld_unused_RRSP = o.fld_unused_RRSP;
    fld_RRSP_Limit_NextYear = o.fld_RRSP_Limit_NextYear;
    fld_T1M_CarryForward = o.fld_T1M_CarryForward;
    fld_CNIL1 = o.fld_CNIL1;
    fld_CNIL2 = o.fld_CNIL2;
    fld_CapitalLoss = o.fld_CapitalLoss;
    fld_FarmLoss = o.fld_FarmLoss;
    fld_Tuition_Unused_Fed = o.fld_Tuition_Unused_Fed;
    fld_Tuition_Unused_Prov = o.fld_Tuition_Unused_Prov;
    fld_GST_credit = o.fld_GST_credit;
    fld_CCTB = o.fld_CCTB;
    fld_TrilliumBenefit = o.fld_TrilliumBenefit;
    fld_ProvChildBenefit = o.fld_ProvChildBenefit;
    field_180 = o.field_180;
    field_reserved02 = o.field_reserved02;
    field_reserved03 = o.field_reserved03;
    field_reserved04 = o.field_reserved04;
    field_reserved05 = o.field_reserved05;
    field_reserved06 = o.field_reserved06;
    field_reserved07 = o.field_reserved07;
    field_reserved08 = o.field_reserved08;
    fld_preparer_name = o.fld_preparer_name;
    fld_preparer_phone = o.fld_preparer_phone;
    fld_preparer_addr_1 = o.fld_preparer_addr_1;
    fld_preparer_addr_2 = o.fld_preparer_addr_2;
    fld_preparer_addr_3 = o.fld_preparer_addr_3;
    fld_300 = o.fld_300;
    fld_301 = o.fld_301;
    fld_303 = o.fld_303;
    fld_305 = o.fld_305;
    fld_367 = o.fld_367;
    fld_306 = o.fld_306;
    fld_308 = o.fld_308;
    fld_310 = o.fld_310;
    fld_312 = o.fld_312;
    fld_317 = o.fld_317;
    fld_CAN_emp_amt = o.fld_CAN_emp_amt;
    fld_transit_amt = o.fld_transit_amt;
    fld_365 = o.fld_365;
    fld_368 = o.fld_368;
    fld_369 = o.fld_369;
    fld_313 = o.fld_313;
    fld_314 = o.fld_314;
    fld_315 = o.fld_315;
    fld_316 = o.fld_316;
    fld_318 = o.fld_318;
    fld_319 = o.fld_319;
    fld_323 = o.fld_323;
    fld_324 = o.fld_324;
    fld_326 = o.fld_326;
    fld_330 = o.fld_330;
    fld_331 = o.fld_331;
    fld_332 = o.fld_332;
    fld_335 = o.fld_335;
    fld_338 = o.fld_338;
    fld_349 = o.fld_349;
    fld_350 = o.fld_350;
    fld_409 = o.fld_409;
    fld_410 = o.fld_410;
    fld_412 = o.fld_412;
    fld_413 = o.fld_413;
    fld_414 = o.fld_414;
    fld_424 = o.fld_424;
    fld_425 = o.fld_425;
    fld_427 = o.fld_427;
    fld_431 = o.fld_431;
    fld_433 = o.fld_433;
    fld_445 = o.fld_445;
    fld_351 = o.fld_351;
    fld_353 = o.fld_353;
    fld_355 = o.fld_355;
    fld_357 = o.fld_357;
    fld_360 = o.fld_360;
    fld_361 = o.fld_361;
    fld_106 = o.fld_106;
    fld_107 = o.fld_107;
    fld_109 = o.fld_109;
    fld_110 = o.fld_110;
    fld_123 = o.fld_123;
    fld_124 = o.fld_124;
    fld_131 = o.fld_131;
    fld_132 = o.fld_132;
    fld_136 = o.fld_136;
    fld_138 = o.fld_138;
    fld_151 = o.fld_151;
    fld_153 = o.fld_153;
    fld_154 = o.fld_154;
    fld_155 = o.fld_155;
    fld_158 = o.fld_158;
    fld_159 = o.fld_159;
    fld_161 = o.fld_161;
    fld_173 = o.fld_173;
    fld_174 = o.fld_174;
    fld_176 = o.fld_176;
    fld_178 = o.fld_178;
    fld_195 = o.fld_195;
    fld_240 = o.fld_240;
    fld_245 = o.fld_245;
    fld_246 = o.fld_246;
    fld_247 = o.fld_247;
    fld_259 = o.fld_259;
    fld_262 = o.fld_262;
    fld_263 = o.fld_263;
    fld_264 = o.fld_264;
    fld_371 = o.fld_371;
    fld_373 = o.fld_373;
    fld_337 = o.fld_337;
    fld_339 = o.fld_339;
    fld_340 = o.fld_340;
    fld_342 = o.fld_342;
    fld_320 = o.fld_320;
    fld_321 = o.fld_321;
    fld_322 = o.fld_322;
    fld_327 = o.fld_327;
    fld_167 = o.fld_167;
    fld_169 = o.fld_169;
    fld_133 = o.fld_133;
    fld_148 = o.fld_148;
    fld_443 = o.fld_443;
    fld_446 = o.fld_446;
    fld_6625 = o.fld_6625;
    fld_6626 = o.fld_6626;
    fld_6627 = o.fld_6627;
    fld_6630 = o.fld_6630;
    fld_6631 = o.fld_6631;
    fld_6632 = o.fld_6632;
    fld_6636 = o.fld_6636;
    fld_6637 = o.fld_6637;
    fld_6638 = o.fld_6638;
    fld_6642 = o.fld_6642;
    fld_6643 = o.fld_6643;
    fld_6644 = o.fld_6644;
    fld_6648 = o.fld_6648;
    fld_6649 = o.fld_6649;
    fld_6650 = o.fld_6650;
    fld_6655 = o.fld_6655;
    fld_460 = o.fld_460;
    fld_461 = o.fld_461;
    fld_462 = o.fld_462;
    fld_463 = o.fld_463;
    fld_471 = o.fld_471;
    fld_472 = o.fld_472;
    fld_473 = o.fld_473;
    fld_6770 = o.fld_6770;
    fld_6772 = o.fld_6772;
    fld_6773 = o.fld_6773;
    fld_6774 = o.fld_6774;
    fld_5569 = o.fld_5569;
    fld_5570 = o.fld_5570;
    fld_5571 = o.fld_5571;
    fld_6782 = o.fld_6782;
    fld_6783 = o.fld_6783;
    fld_6784 = o.fld_6784;
    fld_6786 = o.fld_6786;
    fld_6787 = o.fld_6787;
    fld_6788 = o.fld_6788;
    fld_6789 = o.fld_6789;
    fld_6790 = o.fld_6790;
    fld_6791 = o.fld_6791;
    fld_6795 = o.fld_6795;
    fld_6796 = o.fld_6796;
    fld_6798 = o.fld_6798;
    fld_6801 = o.fld_6801;
    fld_5365 = o.fld_5365;
    fld_6808 = o.fld_6808;
    fld_6810 = o.fld_6810;
    fld_6811 = o.fld_6811;
    fld_6813 = o.fld_6813;
    fld_6672 = o.fld_6672;
    fld_6673 = o.fld_6673;
    fld_6675 = o.fld_6675;
    fld_6827 = o.fld_6827;
    fld_6828 = o.fld_6828;
    fld_6822 = o.fld_6822;
    fld_6823 = o.fld_6823;
    fld_6824 = o.fld_6824;
    fld_6825 = o.fld_6825;
    fld_6826 = o.fld_6826;
    fld_6850 = o.fld_6850;
    fld_6851 = o.fld_6851;
    fld_6852 = o.fld_6852;
    fld_6853 = o.fld_6853;
    fld_6854 = o.fld_6854;
    fld_6855 = o.fld_6855;
    fld_6856 = o.fld_6856;
    fld_6857 = o.fld_6857;
    fld_6858 = o.fld_6858;
    fld_6859 = o.fld_6859;
    fld_6860 = o.fld_6860;
    fld_6861 = o.fld_6861;
    fld_6862 = o.fld_6862;
    fld_6863 = o.fld_6863;
    fld_6864 = o.fld_6864;
    fld_6865 = o.fld_6865;
    fld_6866 = o.fld_6866;
    fld_6867 = o.fld_6867;
    fld_6868 = o.fld_6868;
    fld_6869 = o.fld_6869;
    fld_6870 = o.fld_6870;
    fld_6871 = o.fld_6871;
    fld_6872 = o.fld_6872;
    fld_6873 = o.fld_6873;
    fld_6874 = o.fld_6874;
    fld_6875 = o.fld_6875;
    fld_6876 = o.fld_6876;
    fld_6877 = o.fld_6877;
    fld_6878 = o.fld_6878;
    fld_6835 = o.fld_6835;
    fld_6836 = o.fld_6836;
    fld_6837 = o.fld_6837;
    fld_6838 = o.fld_6838;
    fld_6520 = o.fld_6520;
    fld_6521 = o.fld_6521;
    fld_6522 = o.fld_6522;
    fld_6880 = o.fld_6880;
    fld_6882 = o.fld_6882;
    fld_6883 = o.fld_6883;
    fld_6884 = o.fld_6884;
    fld_6885 = o.fld_6885;
    fld_6886 = o.fld_6886;
    fld_6887 = o.fld_6887;
    fld_6846 = o.fld_6846;
    fld_6847 = o.fld_6847;
    fld_6169 = o.fld_6169;
    fld_6170 = o.fld_6170;
    fld_6680 = o.fld_6680;
    fld_6681 = o.fld_6681;
    fld_6687 = o.fld_6687;
    fld_6688 = o.fld_6688;
    fld_6691 = o.fld_6691;
    fld_6692 = o.fld_6692;
    fld_6696 = o.fld_6696;
    fld_6699 = o.fld_6699;
    fld_6703 = o.fld_6703;
    fld_6704 = o.fld_6704;
    fld_6706 = o.fld_6706;
    fld_6485 = o.fld_6485;
    fld_6486 = o.fld_6486;
    fld_6487 = o.fld_6487;
    fld_6710 = o.fld_6710;
    fld_6711 = o.fld_6711;
    fld_6712 = o.fld_6712;
    fld_6713 = o.fld_6713;
    fld_6714 = o.fld_6714;
    fld_6715 = o.fld_6715;
    fld_6716 = o.fld_6716;
    fld_6717 = o.fld_6717;
    fld_6720 = o.fld_6720;
    fld_6721 = o.fld_6721;
    fld_6722 = o.fld_6722;
    fld_6724 = o.fld_6724;
    fld_6765 = o.fld_6765;
    fld_6749 = o.fld_6749;
    fld_6752 = o.fld_6752;
    fld_6757 = o.fld_6757;
    fld_6754 = o.fld_6754;
    fld_6756 = o.fld_6756;
    fld_6759 = o.fld_6759;
    fld_5600 = o.fld_5600;
    fld_5601 = o.fld_5601;
    fld_5602 = o.fld_5602;
    fld_5603 = o.fld_5603;
    fld_5605 = o.fld_5605;
    fld_5606 = o.fld_5606;
    fld_5607 = o.fld_5607;
    fld_5608 = o.fld_5608;
    fld_5609 = o.fld_5609;
    fld_5610 = o.fld_5610;
    fld_5611 = o.fld_5611;
    fld_5614 = o.fld_5614;
    fld_5804 = o.fld_5804;
    fld_5808 = o.fld_5808;
    fld_5812 = o.fld_5812;
    fld_5816 = o.fld_5816;
    fld_5820 = o.fld_5820;
    fld_5821 = o.fld_5821;
    fld_5822 = o.fld_5822;
    fld_5824 = o.fld_5824;
    fld_5828 = o.fld_5828;
    fld_5832 = o.fld_5832;
    fld_5829 = o.fld_5829;
    fld_5838 = o.fld_5838;
    fld_5833 = o.fld_5833;
    fld_5836 = o.fld_5836;
    fld_5840 = o.fld_5840;
    fld_5844 = o.fld_5844;
    fld_5848 = o.fld_5848;
    fld_5850 = o.fld_5850;
    fld_5852 = o.fld_5852;
    fld_5856 = o.fld_5856;
    fld_5860 = o.fld_5860;
    fld_5864 = o.fld_5864;
    fld_5868 = o.fld_5868;
    fld_5872 = o.fld_5872;
    fld_5876 = o.fld_5876;
    fld_5880 = o.fld_5880;
    fld_5884 = o.fld_5884;
    fld_5896 = o.fld_5896;
    fld_6150 = o.fld_6150;
    fld_6370 = o.fld_6370;
    fld_6003 = o.fld_6003;
    fld_6004 = o.fld_6004;
    fld_6006 = o.fld_6006;
    fld_6040 = o.fld_6040;
    fld_6045 = o.fld_6045;
    fld_6047 = o.fld_6047;
    fld_6070 = o.fld_6070;
    fld_6071 = o.fld_6071;
    fld_6072 = o.fld_6072;
    fld_6074 = o.fld_6074;
    fld_6076 = o.fld_6076;
    fld_6080 = o.fld_6080;
    fld_6081 = o.fld_6081;
    fld_6083 = o.fld_6083;
    fld_6085 = o.fld_6085;
    fld_other_6097 = o.fld_other_6097;
    fld_other_6099 = o.fld_other_6099;
    fld_6140 = o.fld_6140;
    fld_6151 = o.fld_6151;
    fld_6152 = o.fld_6152;
    fld_6153 = o.fld_6153;
    fld_6154 = o.fld_6154;
    fld_6155 = o.fld_6155;
    fld_6156 = o.fld_6156;
    fld_6157 = o.fld_6157;
    fld_6158 = o.fld_6158;
    fld_6159 = o.fld_6159;
    fld_6167 = o.fld_6167;
    fld_6169_notused = o.fld_6169_notused;
    fld_6173_notused = o.fld_6173_notused;
    fld_6175 = o.fld_6175;
    fld_6177 = o.fld_6177;
    fld_6178 = o.fld_6178;
    fld_6179 = o.fld_6179;
    fld_6180 = o.fld_6180;
    fld_6181_notused = o.fld_6181_notused;
    fld_6182_notused = o.fld_6182_notused;
    fld_6195 = o.fld_6195;
    fld_6197 = o.fld_6197;
    fld_6199 = o.fld_6199;
    fld_6269 = o.fld_6269;
    fld_6275 = o.fld_6275;
    fld_6276 = o.fld_6276;
    fld_6280 = o.fld_6280;
    fld_6338 = o.fld_6338;
    fld_6339 = o.fld_6339;
    fld_6340 = o.fld_6340;
    fld_6341 = o.fld_6341;
    fld_6342 = o.fld_6342;
    fld_6355 = o.fld_6355;
    fld_6360 = o.fld_6360;
    fld_6361 = o.fld_6361;
    fld_6362 = o.fld_6362;
    fld_6363 = o.fld_6363;
    fld_6368 = o.fld_6368;
    fld_6374 = o.fld_6374;
    fld_6376 = o.fld_6376;
    fld_6384 = o.fld_6384;
    fld_6881 = o.fld_6881;
    fld_6033 = o.fld_6033;
    fld_6035 = o.fld_6035;
    fld_6049 = o.fld_6049;
    fld_6050 = o.fld_6050;
    fld_6051 = o.fld_6051;
    fld_6053 = o.fld_6053;
    fld_6054 = o.fld_6054;
    fld_6089 = o.fld_6089;
    fld_6090 = o.fld_6090;
    fld_6095 = o.fld_6095;
    fld_6097 = o.fld_6097;
    fld_6099 = o.fld_6099;
    fld_6105 = o.fld_6105;
    fld_6110 = o.fld_6110;
    fld_6112 = o.fld_6112;
    fld_6114 = o.fld_6114;
    fld_6116 = o.fld_6116;
    fld_6120 = o.fld_6120;
    fld_6122 = o.fld_6122;
    fld_6124 = o.fld_6124;
    fld_6126 = o.fld_6126;
    fld_6130 = o.fld_6130;
    fld_6210 = o.fld_6210;
    fld_6220 = o.fld_6220;
    fld_6225 = o.fld_6225;
    fld_6226 = o.fld_6226;
    fld_6227 = o.fld_6227;
    fld_6233 = o.fld_6233;
    fld_6234 = o.fld_6234;
    fld_6236 = o.fld_6236;
    fld_6237 = o.fld_6237;
    fld_6238 = o.fld_6238;
    fld_6241_notused = o.fld_6241_notused;
    fld_6243_notused = o.fld_6243_notused;
    fld_6244_notused = o.fld_6244_notused;
    fld_6245_notused = o.fld_6245_notused;
    fld_6246_notused = o.fld_6246_notused;
    fld_6247 = o.fld_6247;
    fld_6248 = o.fld_6248;
    fld_6249 = o.fld_6249;
    fld_6250 = o.fld_6250;
    fld_6251 = o.fld_6251;
    fld_6255 = o.fld_6255;
    fld_6266 = o.fld_6266;
    fld_6310 = o.fld_6310;
    fld_6315 = o.fld_6315;
    fld_6320 = o.fld_6320;
    fld_6321 = o.fld_6321;
    fld_6322 = o.fld_6322;
    fld_6324 = o.fld_6324;
    fld_6325 = o.fld_6325;
    fld_6326 = o.fld_6326;
    fld_6327 = o.fld_6327;
    fld_6328 = o.fld_6328;
    fld_6329 = o.fld_6329;
    fld_6330 = o.fld_6330;
    fld_6331 = o.fld_6331;
    fld_6332 = o.fld_6332;
    fld_6334 = o.fld_6334;
    fld_6352 = o.fld_6352;
    fld_6353 = o.fld_6353;
    fld_6354 = o.fld_6354;
    fld_6380 = o.fld_6380;
    fld_6381 = o.fld_6381;
    fld_6382 = o.fld_6382;
    fld_6383 = o.fld_6383;
    fld_6385 = o.fld_6385;
    fld_6386 = o.fld_6386;
    fld_6387 = o.fld_6387;
    fld_6388 = o.fld_6388;
    fld_6389 = o.fld_6389;
    fld_6390 = o.fld_6390;
    fld_6391 = o.fld_6391;
    fld_6393_notused = o.fld_6393_notused;
    fld_6395_notused = o.fld_6395_notused;
    fld_6397_notused = o.fld_6397_notused;
    fld_6398_notused = o.fld_6398_notused;
    fld_5901 = o.fld_5901;
    fld_5902 = o.fld_5902;
    fld_5903 = o.fld_5903;
    fld_5905 = o.fld_5905;
    fld_5907 = o.fld_5907;
    fld_5909 = o.fld_5909;
    fld_5912 = o.fld_5912;
    fld_5914 = o.fld_5914;
    fld_5916 = o.fld_5916;
    fld_5918 = o.fld_5918;
    fld_5920 = o.fld_5920;
    return *this;
}

CTaxData_T1KS::~CTaxData_T1KS() = default;

int CTaxData_T1KS::Calculate01() {
    return 0;
}

void CTaxData_T1KS::WriteNetfile(unsigned char, NetfileGenObjParamStru &) {}

void CTaxData_T1KS::RegisterFields() {
    RegisterField(fld_SIN, "fld_SIN");
    RegisterField(fld_Phone, "fld_Phone");
    RegisterField(FirstName, "FirstName");
    RegisterField(LastName, "LastName");
    RegisterField(FullName, "FullName");
    RegisterField(Phone, "Phone");
    RegisterField(AddrForPrintNotused, "AddrForPrintNotused");
    RegisterField(Addr, "Addr");
    RegisterField(Careof, "Careof");
    RegisterField(LargerPOBox, "LargerPOBox");
    RegisterField(LargerCity, "LargerCity");
    RegisterField(Province, "Province");
    RegisterField(PostCode, "PostCode");
    RegisterField(SinNum, "SinNum");
    RegisterField(nLanguage, "nLanguage");
    RegisterField(DOD, "DOD");
    RegisterField(nMaritalStatus, "nMaritalStatus");
    RegisterField(SinNumOfSpouse, "SinNumOfSpouse");
    RegisterField(EFileNumber, "EFileNumber");
    RegisterField(EFileConfirmation, "EFileConfirmation");
    RegisterField(DOBSpouse, "DOBSpouse");
    RegisterField(DOB, "DOB");
    RegisterField(bSpouseSelfEmp, "bSpouseSelfEmp");
    RegisterField(m_bMarritalChange, "m_bMarritalChange");
    RegisterField(SpouseIncomeLine236, "SpouseIncomeLine236");
    RegisterField(fld_5229, "fld_5229");
    RegisterField(fld_5230, "fld_5230");
    RegisterField(nForeignProperty, "nForeignProperty");
    RegisterField(nGSTCredit, "nGSTCredit");
    RegisterField(nElectoral, "nElectoral");
    RegisterField(IsRefund, "IsRefund");
    RegisterField(m_bCommunal, "m_bCommunal");
    RegisterField(m_iSameNameAddrAsLastYear, "m_iSameNameAddrAsLastYear");
    RegisterField(m_bRefundTransfer, "m_bRefundTransfer");
    RegisterField(fld_bCPPElection, "fld_bCPPElection");
    RegisterField(fld_bCPPElectionForUnderPayment, "fld_bCPPElectionForUnderPayment");
    RegisterField(field_101, "field_101");
    RegisterField(field_102, "field_102");
    RegisterField(field_104, "field_104");
    RegisterField(field_113, "field_113");
    RegisterField(field_114, "field_114");
    RegisterField(field_152, "field_152");
    RegisterField(field_115, "field_115");
    RegisterField(field_116, "field_116");
    RegisterField(field_117, "field_117");
    RegisterField(field_119, "field_119");
    RegisterField(field_120, "field_120");
    RegisterField(field_121, "field_121");
    RegisterField(field_122, "field_122");
    RegisterField(field_160, "field_160");
    RegisterField(field_126, "field_126");
    RegisterField(field_127, "field_127");
    RegisterField(field_156, "field_156");
    RegisterField(field_128, "field_128");
    RegisterField(field_129, "field_129");
    RegisterField(field_specify_130, "field_specify_130");
    RegisterField(field_130, "field_130");
    RegisterField(field_162, "field_162");
    RegisterField(field_135, "field_135");
    RegisterField(field_164, "field_164");
    RegisterField(field_137, "field_137");
    RegisterField(field_166, "field_166");
    RegisterField(field_139, "field_139");
    RegisterField(field_168, "field_168");
    RegisterField(field_141, "field_141");
    RegisterField(field_farmincome_section31, "field_farmincome_section31");
    RegisterField(field_170, "field_170");
    RegisterField(field_143, "field_143");
    RegisterField(field_144, "field_144");
    RegisterField(field_145, "field_145");
    RegisterField(field_146, "field_146");
    RegisterField(field_147, "field_147");
    RegisterField(field_150, "field_150");
    RegisterField(field_selfinc, "field_selfinc");
    RegisterField(field_use01, "field_use01");
    RegisterField(field_use02, "field_use02");
    RegisterField(field_use03, "field_use03");
    RegisterField(field_use04, "field_use04");
    RegisterField(field_use05, "field_use05");
    RegisterField(field_use06, "field_use06");
    RegisterField(field_206, "field_206");
    RegisterField(field_207, "field_207");
    RegisterField(field_208, "field_208");
    RegisterField(field_209, "field_209");
    RegisterField(field_210, "field_210");
    RegisterField(field_212, "field_212");
    RegisterField(field_213, "field_213");
    RegisterField(field_214, "field_214");
    RegisterField(field_215, "field_215");
    RegisterField(field_228, "field_228");
    RegisterField(field_217, "field_217");
    RegisterField(field_219A, "field_219A");
    RegisterField(field_219, "field_219");
    RegisterField(field_230, "field_230");
    RegisterField(field_220, "field_220");
    RegisterField(field_221, "field_221");
    RegisterField(field_222, "field_222");
    RegisterField(field_224, "field_224");
    RegisterField(field_229, "field_229");
    RegisterField(field_231, "field_231");
    RegisterField(field_232_specify, "field_232_specify");
    RegisterField(field_232, "field_232");
    RegisterField(field_233, "field_233");
    RegisterField(field_234, "field_234");
    RegisterField(field_235, "field_235");
    RegisterField(field_236, "field_236");
    RegisterField(field_244, "field_244");
    RegisterField(field_248, "field_248");
    RegisterField(field_249, "field_249");
    RegisterField(field_250, "field_250");
    RegisterField(field_251, "field_251");
    RegisterField(field_252, "field_252");
    RegisterField(field_253, "field_253");
    RegisterField(field_254, "field_254");
    RegisterField(field_255, "field_255");
    RegisterField(field_256, "field_256");
    RegisterField(field_256_specify, "field_256_specify");
    RegisterField(field_257, "field_257");
    RegisterField(field_260, "field_260");
    RegisterField(field_licensed_260, "field_licensed_260");
    RegisterField(field_420, "field_420");
    RegisterField(field_421, "field_421");
    RegisterField(field_422, "field_422");
    RegisterField(field_428, "field_428");
    RegisterField(field_432, "field_432");
    RegisterField(field_435, "field_435");
    RegisterField(field_437, "field_437");
    RegisterField(field_438, "field_438");
    RegisterField(field_439, "field_439");
    RegisterField(field_440, "field_440");
    RegisterField(field_441, "field_441");
    RegisterField(field_448, "field_448");
    RegisterField(field_450, "field_450");
    RegisterField(field_452, "field_452");
    RegisterField(field_454, "field_454");
    RegisterField(field_456, "field_456");
    RegisterField(field_457, "field_457");
    RegisterField(field_476, "field_476");
    RegisterField(field_479, "field_479");
    RegisterField(field_482, "field_482");
    RegisterField(field_483, "field_483");
    RegisterField(TaxRefund, "TaxRefund");
    RegisterField(TaxBalanceDue, "TaxBalanceDue");
    RegisterField(field_taxrate, "field_taxrate");
    RegisterField(field_465, "field_465");
    RegisterField(field_466, "field_466");
    RegisterField(fld_unused_RRSP, "fld_unused_RRSP");
    RegisterField(fld_RRSP_Limit_NextYear, "fld_RRSP_Limit_NextYear");
    RegisterField(fld_T1M_CarryForward, "fld_T1M_CarryForward");
    RegisterField(fld_CNIL1, "fld_CNIL1");
    RegisterField(fld_CNIL2, "fld_CNIL2");
    RegisterField(fld_CapitalLoss, "fld_CapitalLoss");
    RegisterField(fld_FarmLoss, "fld_FarmLoss");
    RegisterField(fld_Tuition_Unused_Fed, "fld_Tuition_Unused_Fed");
    RegisterField(fld_Tuition_Unused_Prov, "fld_Tuition_Unused_Prov");
    RegisterField(fld_GST_credit, "fld_GST_credit");
    RegisterField(fld_CCTB, "fld_CCTB");
    RegisterField(fld_TrilliumBenefit, "fld_TrilliumBenefit");
    RegisterField(fld_ProvChildBenefit, "fld_ProvChildBenefit");
    RegisterField(field_180, "field_180");
    RegisterField(field_reserved02, "field_reserved02");
    RegisterField(field_reserved03, "field_reserved03");
    RegisterField(field_reserved04, "field_reserved04");
    RegisterField(field_reserved05, "field_reserved05");
    RegisterField(field_reserved06, "field_reserved06");
    RegisterField(field_reserved07, "field_reserved07");
    RegisterField(field_reserved08, "field_reserved08");
    RegisterField(fld_preparer_name, "fld_preparer_name");
    RegisterField(fld_preparer_phone, "fld_preparer_phone");
    RegisterField(fld_preparer_addr_1, "fld_preparer_addr_1");
    RegisterField(fld_preparer_addr_2, "fld_preparer_addr_2");
    RegisterField(fld_preparer_addr_3, "fld_preparer_addr_3");
    RegisterField(fld_300, "fld_300");
    RegisterField(fld_301, "fld_301");
    RegisterField(fld_303, "fld_303");
    RegisterField(fld_305, "fld_305");
    RegisterField(fld_367, "fld_367");
    RegisterField(fld_306, "fld_306");
    RegisterField(fld_308, "fld_308");
    RegisterField(fld_310, "fld_310");
    RegisterField(fld_312, "fld_312");
    RegisterField(fld_317, "fld_317");
    RegisterField(fld_CAN_emp_amt, "fld_CAN_emp_amt");
    RegisterField(fld_transit_amt, "fld_transit_amt");
    RegisterField(fld_365, "fld_365");
    RegisterField(fld_368, "fld_368");
    RegisterField(fld_369, "fld_369");
    RegisterField(fld_313, "fld_313");
    RegisterField(fld_314, "fld_314");
    RegisterField(fld_315, "fld_315");
    RegisterField(fld_316, "fld_316");
    RegisterField(fld_318, "fld_318");
    RegisterField(fld_319, "fld_319");
    RegisterField(fld_323, "fld_323");
    RegisterField(fld_324, "fld_324");
    RegisterField(fld_326, "fld_326");
    RegisterField(fld_330, "fld_330");
    RegisterField(fld_331, "fld_331");
    RegisterField(fld_332, "fld_332");
    RegisterField(fld_335, "fld_335");
    RegisterField(fld_338, "fld_338");
    RegisterField(fld_349, "fld_349");
    RegisterField(fld_350, "fld_350");
    RegisterField(fld_409, "fld_409");
    RegisterField(fld_410, "fld_410");
    RegisterField(fld_412, "fld_412");
    RegisterField(fld_413, "fld_413");
    RegisterField(fld_414, "fld_414");
    RegisterField(fld_424, "fld_424");
    RegisterField(fld_425, "fld_425");
    RegisterField(fld_427, "fld_427");
    RegisterField(fld_431, "fld_431");
    RegisterField(fld_433, "fld_433");
    RegisterField(fld_445, "fld_445");
    RegisterField(fld_351, "fld_351");
    RegisterField(fld_353, "fld_353");
    RegisterField(fld_355, "fld_355");
    RegisterField(fld_357, "fld_357");
    RegisterField(fld_360, "fld_360");
    RegisterField(fld_361, "fld_361");
    RegisterField(fld_106, "fld_106");
    RegisterField(fld_107, "fld_107");
    RegisterField(fld_109, "fld_109");
    RegisterField(fld_110, "fld_110");
    RegisterField(fld_123, "fld_123");
    RegisterField(fld_124, "fld_124");
    RegisterField(fld_131, "fld_131");
    RegisterField(fld_132, "fld_132");
    RegisterField(fld_136, "fld_136");
    RegisterField(fld_138, "fld_138");
    RegisterField(fld_151, "fld_151");
    RegisterField(fld_153, "fld_153");
    RegisterField(fld_154, "fld_154");
    RegisterField(fld_155, "fld_155");
    RegisterField(fld_158, "fld_158");
    RegisterField(fld_159, "fld_159");
    RegisterField(fld_161, "fld_161");
    RegisterField(fld_173, "fld_173");
    RegisterField(fld_174, "fld_174");
    RegisterField(fld_176, "fld_176");
    RegisterField(fld_178, "fld_178");
    RegisterField(fld_195, "fld_195");
    RegisterField(fld_240, "fld_240");
    RegisterField(fld_245, "fld_245");
    RegisterField(fld_246, "fld_246");
    RegisterField(fld_247, "fld_247");
    RegisterField(fld_259, "fld_259");
    RegisterField(fld_262, "fld_262");
    RegisterField(fld_263, "fld_263");
    RegisterField(fld_264, "fld_264");
    RegisterField(fld_371, "fld_371");
    RegisterField(fld_373, "fld_373");
    RegisterField(fld_337, "fld_337");
    RegisterField(fld_339, "fld_339");
    RegisterField(fld_340, "fld_340");
    RegisterField(fld_342, "fld_342");
    RegisterField(fld_320, "fld_320");
    RegisterField(fld_321, "fld_321");
    RegisterField(fld_322, "fld_322");
    RegisterField(fld_327, "fld_327");
    RegisterField(fld_167, "fld_167");
    RegisterField(fld_169, "fld_169");
    RegisterField(fld_133, "fld_133");
    RegisterField(fld_148, "fld_148");
    RegisterField(fld_443, "fld_443");
    RegisterField(fld_446, "fld_446");
    RegisterField(fld_6625, "fld_6625");
    RegisterField(fld_6626, "fld_6626");
    RegisterField(fld_6627, "fld_6627");
    RegisterField(fld_6630, "fld_6630");
    RegisterField(fld_6631, "fld_6631");
    RegisterField(fld_6632, "fld_6632");
    RegisterField(fld_6636, "fld_6636");
    RegisterField(fld_6637, "fld_6637");
    RegisterField(fld_6638, "fld_6638");
    RegisterField(fld_6642, "fld_6642");
    RegisterField(fld_6643, "fld_6643");
    RegisterField(fld_6644, "fld_6644");
    RegisterField(fld_6648, "fld_6648");
    RegisterField(fld_6649, "fld_6649");
    RegisterField(fld_6650, "fld_6650");
    RegisterField(fld_6655, "fld_6655");
    RegisterField(fld_460, "fld_460");
    RegisterField(fld_461, "fld_461");
    RegisterField(fld_462, "fld_462");
    RegisterField(fld_463, "fld_463");
    RegisterField(fld_471, "fld_471");
    RegisterField(fld_472, "fld_472");
    RegisterField(fld_473, "fld_473");
    RegisterField(fld_6770, "fld_6770");
    RegisterField(fld_6772, "fld_6772");
    RegisterField(fld_6773, "fld_6773");
    RegisterField(fld_6774, "fld_6774");
    RegisterField(fld_5569, "fld_5569");
    RegisterField(fld_5570, "fld_5570");
    RegisterField(fld_5571, "fld_5571");
    RegisterField(fld_6782, "fld_6782");
    RegisterField(fld_6783, "fld_6783");
    RegisterField(fld_6784, "fld_6784");
    RegisterField(fld_6786, "fld_6786");
    RegisterField(fld_6787, "fld_6787");
    RegisterField(fld_6788, "fld_6788");
    RegisterField(fld_6789, "fld_6789");
    RegisterField(fld_6790, "fld_6790");
    RegisterField(fld_6791, "fld_6791");
    RegisterField(fld_6795, "fld_6795");
    RegisterField(fld_6796, "fld_6796");
    RegisterField(fld_6798, "fld_6798");
    RegisterField(fld_6801, "fld_6801");
    RegisterField(fld_5365, "fld_5365");
    RegisterField(fld_6808, "fld_6808");
    RegisterField(fld_6810, "fld_6810");
    RegisterField(fld_6811, "fld_6811");
    RegisterField(fld_6813, "fld_6813");
    RegisterField(fld_6672, "fld_6672");
    RegisterField(fld_6673, "fld_6673");
    RegisterField(fld_6675, "fld_6675");
    RegisterField(fld_6827, "fld_6827");
    RegisterField(fld_6828, "fld_6828");
    RegisterField(fld_6822, "fld_6822");
    RegisterField(fld_6823, "fld_6823");
    RegisterField(fld_6824, "fld_6824");
    RegisterField(fld_6825, "fld_6825");
    RegisterField(fld_6826, "fld_6826");
    RegisterField(fld_6850, "fld_6850");
    RegisterField(fld_6851, "fld_6851");
    RegisterField(fld_6852, "fld_6852");
    RegisterField(fld_6853, "fld_6853");
    RegisterField(fld_6854, "fld_6854");
    RegisterField(fld_6855, "fld_6855");
    RegisterField(fld_6856, "fld_6856");
    RegisterField(fld_6857, "fld_6857");
    RegisterField(fld_6858, "fld_6858");
    RegisterField(fld_6859, "fld_6859");
    RegisterField(fld_6860, "fld_6860");
    RegisterField(fld_6861, "fld_6861");
    RegisterField(fld_6862, "fld_6862");
    RegisterField(fld_6863, "fld_6863");
    RegisterField(fld_6864, "fld_6864");
    RegisterField(fld_6865, "fld_6865");
    RegisterField(fld_6866, "fld_6866");
    RegisterField(fld_6867, "fld_6867");
    RegisterField(fld_6868, "fld_6868");
    RegisterField(fld_6869, "fld_6869");
    RegisterField(fld_6870, "fld_6870");
    RegisterField(fld_6871, "fld_6871");
    RegisterField(fld_6872, "fld_6872");
    RegisterField(fld_6873, "fld_6873");
    RegisterField(fld_6874, "fld_6874");
    RegisterField(fld_6875, "fld_6875");
    RegisterField(fld_6876, "fld_6876");
    RegisterField(fld_6877, "fld_6877");
    RegisterField(fld_6878, "fld_6878");
    RegisterField(fld_6835, "fld_6835");
    RegisterField(fld_6836, "fld_6836");
    RegisterField(fld_6837, "fld_6837");
    RegisterField(fld_6838, "fld_6838");
    RegisterField(fld_6520, "fld_6520");
    RegisterField(fld_6521, "fld_6521");
    RegisterField(fld_6522, "fld_6522");
    RegisterField(fld_6880, "fld_6880");
    RegisterField(fld_6882, "fld_6882");
    RegisterField(fld_6883, "fld_6883");
    RegisterField(fld_6884, "fld_6884");
    RegisterField(fld_6885, "fld_6885");
    RegisterField(fld_6886, "fld_6886");
    RegisterField(fld_6887, "fld_6887");
    RegisterField(fld_6846, "fld_6846");
    RegisterField(fld_6847, "fld_6847");
    RegisterField(fld_6169, "fld_6169");
    RegisterField(fld_6170, "fld_6170");
    RegisterField(fld_6680, "fld_6680");
    RegisterField(fld_6681, "fld_6681");
    RegisterField(fld_6687, "fld_6687");
    RegisterField(fld_6688, "fld_6688");
    RegisterField(fld_6691, "fld_6691");
    RegisterField(fld_6692, "fld_6692");
    RegisterField(fld_6696, "fld_6696");
    RegisterField(fld_6699, "fld_6699");
    RegisterField(fld_6703, "fld_6703");
    RegisterField(fld_6704, "fld_6704");
    RegisterField(fld_6706, "fld_6706");
    RegisterField(fld_6485, "fld_6485");
    RegisterField(fld_6486, "fld_6486");
    RegisterField(fld_6487, "fld_6487");
    RegisterField(fld_6710, "fld_6710");
    RegisterField(fld_6711, "fld_6711");
    RegisterField(fld_6712, "fld_6712");
    RegisterField(fld_6713, "fld_6713");
    RegisterField(fld_6714, "fld_6714");
    RegisterField(fld_6715, "fld_6715");
    RegisterField(fld_6716, "fld_6716");
    RegisterField(fld_6717, "fld_6717");
    RegisterField(fld_6720, "fld_6720");
    RegisterField(fld_6721, "fld_6721");
    RegisterField(fld_6722, "fld_6722");
    RegisterField(fld_6724, "fld_6724");
    RegisterField(fld_6765, "fld_6765");
    RegisterField(fld_6749, "fld_6749");
    RegisterField(fld_6752, "fld_6752");
    RegisterField(fld_6757, "fld_6757");
    RegisterField(fld_6754, "fld_6754");
    RegisterField(fld_6756, "fld_6756");
    RegisterField(fld_6759, "fld_6759");
    RegisterField(fld_5600, "fld_5600");
    RegisterField(fld_5601, "fld_5601");
    RegisterField(fld_5602, "fld_5602");
    RegisterField(fld_5603, "fld_5603");
    RegisterField(fld_5605, "fld_5605");
    RegisterField(fld_5606, "fld_5606");
    RegisterField(fld_5607, "fld_5607");
    RegisterField(fld_5608, "fld_5608");
    RegisterField(fld_5609, "fld_5609");
    RegisterField(fld_5610, "fld_5610");
    RegisterField(fld_5611, "fld_5611");
    RegisterField(fld_5614, "fld_5614");
    RegisterField(fld_5804, "fld_5804");
    RegisterField(fld_5808, "fld_5808");
    RegisterField(fld_5812, "fld_5812");
    RegisterField(fld_5816, "fld_5816");
    RegisterField(fld_5820, "fld_5820");
    RegisterField(fld_5821, "fld_5821");
    RegisterField(fld_5822, "fld_5822");
    RegisterField(fld_5824, "fld_5824");
    RegisterField(fld_5828, "fld_5828");
    RegisterField(fld_5832, "fld_5832");
    RegisterField(fld_5829, "fld_5829");
    RegisterField(fld_5838, "fld_5838");
    RegisterField(fld_5833, "fld_5833");
    RegisterField(fld_5836, "fld_5836");
    RegisterField(fld_5840, "fld_5840");
    RegisterField(fld_5844, "fld_5844");
    RegisterField(fld_5848, "fld_5848");
    RegisterField(fld_5850, "fld_5850");
    RegisterField(fld_5852, "fld_5852");
    RegisterField(fld_5856, "fld_5856");
    RegisterField(fld_5860, "fld_5860");
    RegisterField(fld_5864, "fld_5864");
    RegisterField(fld_5868, "fld_5868");
    RegisterField(fld_5872, "fld_5872");
    RegisterField(fld_5876, "fld_5876");
    RegisterField(fld_5880, "fld_5880");
    RegisterField(fld_5884, "fld_5884");
    RegisterField(fld_5896, "fld_5896");
    RegisterField(fld_6150, "fld_6150");
    RegisterField(fld_6370, "fld_6370");
    RegisterField(fld_6003, "fld_6003");
    RegisterField(fld_6004, "fld_6004");
    RegisterField(fld_6006, "fld_6006");
    RegisterField(fld_6040, "fld_6040");
    RegisterField(fld_6045, "fld_6045");
    RegisterField(fld_6047, "fld_6047");
    RegisterField(fld_6070, "fld_6070");
    RegisterField(fld_6071, "fld_6071");
    RegisterField(fld_6072, "fld_6072");
    RegisterField(fld_6074, "fld_6074");
    RegisterField(fld_6076, "fld_6076");
    RegisterField(fld_6080, "fld_6080");
    RegisterField(fld_6081, "fld_6081");
    RegisterField(fld_6083, "fld_6083");
    RegisterField(fld_6085, "fld_6085");
    RegisterField(fld_other_6097, "fld_other_6097");
    RegisterField(fld_other_6099, "fld_other_6099");
    RegisterField(fld_6140, "fld_6140");
    RegisterField(fld_6151, "fld_6151");
    RegisterField(fld_6152, "fld_6152");
    RegisterField(fld_6153, "fld_6153");
    RegisterField(fld_6154, "fld_6154");
    RegisterField(fld_6155, "fld_6155");
    RegisterField(fld_6156, "fld_6156");
    RegisterField(fld_6157, "fld_6157");
    RegisterField(fld_6158, "fld_6158");
    RegisterField(fld_6159, "fld_6159");
    RegisterField(fld_6167, "fld_6167");
    RegisterField(fld_6169_notused, "fld_6169_notused");
    RegisterField(fld_6173_notused, "fld_6173_notused");
    RegisterField(fld_6175, "fld_6175");
    RegisterField(fld_6177, "fld_6177");
    RegisterField(fld_6178, "fld_6178");
    RegisterField(fld_6179, "fld_6179");
    RegisterField(fld_6180, "fld_6180");
    RegisterField(fld_6181_notused, "fld_6181_notused");
    RegisterField(fld_6182_notused, "fld_6182_notused");
    RegisterField(fld_6195, "fld_6195");
    RegisterField(fld_6197, "fld_6197");
    RegisterField(fld_6199, "fld_6199");
    RegisterField(fld_6269, "fld_6269");
    RegisterField(fld_6275, "fld_6275");
    RegisterField(fld_6276, "fld_6276");
    RegisterField(fld_6280, "fld_6280");
    RegisterField(fld_6338, "fld_6338");
    RegisterField(fld_6339, "fld_6339");
    RegisterField(fld_6340, "fld_6340");
    RegisterField(fld_6341, "fld_6341");
    RegisterField(fld_6342, "fld_6342");
    RegisterField(fld_6355, "fld_6355");
    RegisterField(fld_6360, "fld_6360");
    RegisterField(fld_6361, "fld_6361");
    RegisterField(fld_6362, "fld_6362");
    RegisterField(fld_6363, "fld_6363");
    RegisterField(fld_6368, "fld_6368");
    RegisterField(fld_6374, "fld_6374");
    RegisterField(fld_6376, "fld_6376");
    RegisterField(fld_6384, "fld_6384");
    RegisterField(fld_6881, "fld_6881");
    RegisterField(fld_6033, "fld_6033");
    RegisterField(fld_6035, "fld_6035");
    RegisterField(fld_6049, "fld_6049");
    RegisterField(fld_6050, "fld_6050");
    RegisterField(fld_6051, "fld_6051");
    RegisterField(fld_6053, "fld_6053");
    RegisterField(fld_6054, "fld_6054");
    RegisterField(fld_6089, "fld_6089");
    RegisterField(fld_6090, "fld_6090");
    RegisterField(fld_6095, "fld_6095");
    RegisterField(fld_6097, "fld_6097");
    RegisterField(fld_6099, "fld_6099");
    RegisterField(fld_6105, "fld_6105");
    RegisterField(fld_6110, "fld_6110");
    RegisterField(fld_6112, "fld_6112");
    RegisterField(fld_6114, "fld_6114");
    RegisterField(fld_6116, "fld_6116");
    RegisterField(fld_6120, "fld_6120");
    RegisterField(fld_6122, "fld_6122");
    RegisterField(fld_6124, "fld_6124");
    RegisterField(fld_6126, "fld_6126");
    RegisterField(fld_6130, "fld_6130");
    RegisterField(fld_6210, "fld_6210");
    RegisterField(fld_6220, "fld_6220");
    RegisterField(fld_6225, "fld_6225");
    RegisterField(fld_6226, "fld_6226");
    RegisterField(fld_6227, "fld_6227");
    RegisterField(fld_6233, "fld_6233");
    RegisterField(fld_6234, "fld_6234");
    RegisterField(fld_6236, "fld_6236");
    RegisterField(fld_6237, "fld_6237");
    RegisterField(fld_6238, "fld_6238");
    RegisterField(fld_6241_notused, "fld_6241_notused");
    RegisterField(fld_6243_notused, "fld_6243_notused");
    RegisterField(fld_6244_notused, "fld_6244_notused");
    RegisterField(fld_6245_notused, "fld_6245_notused");
    RegisterField(fld_6246_notused, "fld_6246_notused");
    RegisterField(fld_6247, "fld_6247");
    RegisterField(fld_6248, "fld_6248");
    RegisterField(fld_6249, "fld_6249");
    RegisterField(fld_6250, "fld_6250");
    RegisterField(fld_6251, "fld_6251");
    RegisterField(fld_6255, "fld_6255");
    RegisterField(fld_6266, "fld_6266");
    RegisterField(fld_6310, "fld_6310");
    RegisterField(fld_6315, "fld_6315");
    RegisterField(fld_6320, "fld_6320");
    RegisterField(fld_6321, "fld_6321");
    RegisterField(fld_6322, "fld_6322");
    RegisterField(fld_6324, "fld_6324");
    RegisterField(fld_6325, "fld_6325");
    RegisterField(fld_6326, "fld_6326");
    RegisterField(fld_6327, "fld_6327");
    RegisterField(fld_6328, "fld_6328");
    RegisterField(fld_6329, "fld_6329");
    RegisterField(fld_6330, "fld_6330");
    RegisterField(fld_6331, "fld_6331");
    RegisterField(fld_6332, "fld_6332");
    RegisterField(fld_6334, "fld_6334");
    RegisterField(fld_6352, "fld_6352");
    RegisterField(fld_6353, "fld_6353");
    RegisterField(fld_6354, "fld_6354");
    RegisterField(fld_6380, "fld_6380");
    RegisterField(fld_6381, "fld_6381");
    RegisterField(fld_6382, "fld_6382");
    RegisterField(fld_6383, "fld_6383");
    RegisterField(fld_6385, "fld_6385");
    RegisterField(fld_6386, "fld_6386");
    RegisterField(fld_6387, "fld_6387");
    RegisterField(fld_6388, "fld_6388");
    RegisterField(fld_6389, "fld_6389");
    RegisterField(fld_6390, "fld_6390");
    RegisterField(fld_6391, "fld_6391");
    RegisterField(fld_6393_notused, "fld_6393_notused");
    RegisterField(fld_6395_notused, "fld_6395_notused");
    RegisterField(fld_6397_notused, "fld_6397_notused");
    RegisterField(fld_6398_notused, "fld_6398_notused");
    RegisterField(fld_5901, "fld_5901");
    RegisterField(fld_5902, "fld_5902");
    RegisterField(fld_5903, "fld_5903");
    RegisterField(fld_5905, "fld_5905");
    RegisterField(fld_5907, "fld_5907");
    RegisterField(fld_5909, "fld_5909");
    RegisterField(fld_5912, "fld_5912");
    RegisterField(fld_5914, "fld_5914");
    RegisterField(fld_5916, "fld_5916");
    RegisterField(fld_5918, "fld_5918");
    RegisterField(fld_5920, "fld_5920");
}
