// Resource numbers: dialogs, controls, commands, strings and the main frame's resources.
#pragma once

namespace triagon::res {

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_RESULT_FORM = 130;
inline constexpr int IDD_ACIDBASE = 131;
inline constexpr int IDD_NEUROSTATUS = 132;
inline constexpr int IDD_SCALE_FORM = 134;
inline constexpr int IDD_INTERPRETATION = 137;
inline constexpr int IDD_MOD_FORM = 138;
inline constexpr int IDD_SOFA_FORM = 139;

// Menu, accelerators, toolbar, its bitmap, icon and title string of the main frame.
inline constexpr int IDR_MAINFRAME = 128;

// Controls.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;            // a control nobody addresses
inline constexpr int IDC_SCALE_CAPTION = 1013;   // result bar: the active scale's name
inline constexpr int IDC_SCORE = 1014;           // result bar: the total
inline constexpr int IDC_INTERPRETATION = 1151;  // result bar: "Интерпретация"
inline constexpr int IDC_LINE_FIRST = 1201;      // interpretation lines 1201..1213
inline constexpr int IDC_LINE_LAST = 1213;
inline constexpr int IDC_ACIDBASE = 1015;  // slider form: opens the acid-base dialog
inline constexpr int IDC_NEURO = 1075;     // slider form: opens the neurological dialog
inline constexpr int IDC_AGE = 1077;
inline constexpr int IDC_CHRONIC = 1085;
inline constexpr int IDC_DIAGNOSIS = 1091;
inline constexpr int IDC_NONOPERATED = 1092;
inline constexpr int IDC_OPERATED = 1093;
inline constexpr int IDC_CELL_FIRST = 1201;        // acid-base cell k is 1201 + k
inline constexpr int IDC_NEURO_CELL_FIRST = 1092;  // neurological cell (r, c) is 1092 + 5r + c
inline constexpr int IDC_AGE_POINTS = 1416;        // slider form: points beside the age band
inline constexpr int IDC_CHRONIC_POINTS = 1417;    // ... beside the chronic-health condition
inline constexpr int IDC_DIAGNOSIS_WEIGHT = 1418;  // ... the diagnosis weight beside the list

// The slider and the value field of each variable, in VariableId order.
inline constexpr int kSliderIds[15] = {1116, 1118, 1119, 1120, 1121, 1122, 1123, 1124,
                                       1125, 1126, 1127, 1128, 1129, 1130, 1131};
inline constexpr int kValueIds[15] = {1117, 1147, 1133, 1134, 1135, 1136, 1137, 1138,
                                      1139, 1140, 1141, 1142, 1143, 1144, 1145};
// The points each variable adds, beside its value field.
inline constexpr int kPointsIds[15] = {1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408,
                                       1409, 1410, 1411, 1412, 1413, 1414, 1415};

// The MOD form: slider and value field of each measurement in ModInput order, the derived
// values, the Glasgow choice lists, the points of each system in ModSystem order, the total.
inline constexpr int kModSliderIds[8] = {1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408};
inline constexpr int kModValueIds[8] = {1411, 1412, 1413, 1414, 1415, 1416, 1417, 1418};
inline constexpr int IDC_PF_RATIO = 1421;
inline constexpr int IDC_PAR = 1422;
inline constexpr int IDC_GLASGOW = 1423;
inline constexpr int kGlasgowListIds[3] = {1431, 1432, 1433};
inline constexpr int kModPointsIds[6] = {1441, 1442, 1443, 1444, 1445, 1446};
inline constexpr int IDC_MOD_POINTS_HEADING = 1440;
inline constexpr int IDC_MOD_TOTAL = 1450;

// The SOFA form: slider and value field of each measurement in SofaInput order, the respiratory
// support, the points of each system in SofaSystem order, the total; the derived values and the
// Glasgow choice lists have the MOD form's numbers.
inline constexpr int kSofaSliderIds[11] = {1501, 1502, 1503, 1504, 1505, 1506,
                                           1507, 1508, 1509, 1510, 1511};
inline constexpr int kSofaValueIds[11] = {1521, 1522, 1523, 1524, 1525, 1526,
                                          1527, 1528, 1529, 1530, 1531};
inline constexpr int IDC_SOFA_SUPPORT = 1540;
inline constexpr int kSofaPointsIds[6] = {1561, 1562, 1563, 1564, 1565, 1566};
inline constexpr int IDC_SOFA_POINTS_HEADING = 1560;
inline constexpr int IDC_SOFA_TOTAL = 1570;

// Commands.
inline constexpr int ID_APACHE3 = 32771;
inline constexpr int ID_MOD = 32772;
inline constexpr int ID_NEW_PATIENT = 32773;
inline constexpr int ID_VIEW_POINTS = 32774;
inline constexpr int ID_COPY_REPORT = 32775;
// The laboratory findings in SI or conventional units (checked: conventional).
inline constexpr int ID_VIEW_UNITS = 32776;
// The language of the user interface: Russian or English, the one not shown.
inline constexpr int ID_VIEW_LANGUAGE = 32777;
inline constexpr int ID_HELP_APACHE = 32790;  // the help window at the APACHE III page
inline constexpr int ID_HELP_MOD = 32791;     // ... at the MOD page
inline constexpr int ID_SOFA = 32792;
inline constexpr int ID_HELP_SOFA = 32793;  // ... at the SOFA page
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP = 57670;  // the help window at the finding in focus
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
// The store of assessments: save the patient on the forms, the patients window.
inline constexpr int ID_SAVE_ASSESSMENT = 32780;
inline constexpr int ID_PATIENTS = 32781;

// Strings that are not command prompts.
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr int ID_INDICATOR_EXT = 59136;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
inline constexpr int ID_INDICATOR_OVR = 59140;
inline constexpr int ID_INDICATOR_REC = 59141;

}  // namespace triagon::res
