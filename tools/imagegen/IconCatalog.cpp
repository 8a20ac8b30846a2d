/*
 * Builds the list of icons to generate by joining file names from two tables, and a few large
 * icons written out singly, with the glyph each one shows. A spec holds only a path and a
 * function, so nothing is painted here; the drawing happens in PictureFrame::icon() when the
 * caller runs that function. A new icon normally needs just a table row, as long as its glyph
 * already exists.
 */
#include "Catalog.h"

#include "PictureFrame.h"

namespace {

using Glyph = IconArtist::Glyph;

// Equal to the side of the drawing grid, so these icons are drawn at a scale of 1.
constexpr int toolBarSize = 64;

// The lambda captures size, glyph and highlighted by value, because it runs after this call has
// returned. The path is not part of the drawing; it only travels along in the spec.
PictureSpec iconSpec(const QString& path, Glyph glyph, bool highlighted, int size = toolBarSize)
{
    return {path, [=] { return PictureFrame::icon(size, glyph, highlighted); }};
}

struct IconPair {
    const char* normal;       // empty when the action has no normal picture of its own
    const char* highlighted;  // empty when the action has no hover picture
    Glyph glyph;
};

// The hover pictures keep the exact names the main window asks for, odd capitals included.
const IconPair toolBarIcons[] = {
    {"connect.png", "Connect_Highlighted.png", Glyph::Plug},
    {"Home_Check.png", "Home_Check_Highlighted.png", Glyph::House},
    {"Home_Manager.png", "Home_Manager_Highlighted.png", Glyph::HouseList},
    {"Show_NonHighlighted.png", "Show_Highlighted.png", Glyph::Eye},
    {"Hide_NonHighlighted.png", "Hide_Highlighted.png", Glyph::EyeSlash},
    {"Exit_toolbar.png", "Exit_Highlighted.png", Glyph::Power},
    {"Switch_NonHighlighted.png", "Switch_Highlighted.png", Glyph::Axes},
    {"Settings.png", "Settings_Highlighted.png", Glyph::Gear},
    {"Data_Check.png", "Data_Check_Highlighted.png", Glyph::Diagnosis},
    {"QVC_FULL.png", "QVC_FULL_Highlighted.png", Glyph::QvcFull},
    {"ADM_CAL.png", "ADM_CAL_Highlighted.png", Glyph::AdmCal},
    {"BBCAL.png", "BBCAL_Highlighted.png", Glyph::Birdbath},
    {"ADM_Verify.png", "ADM_Verify_Highlighted.png", Glyph::AdmVerify},
    {"QVC1.png", "QVC1_Highlighted.png", Glyph::QvcOne},
    {"FB_Site.png", "FB_Site_Highlighted.png", Glyph::FrontBack},
    {"sigma.png", "Sigma_Highlighted.png", Glyph::Sigma},
    {"Dynamic_Measurement.png", "Dynamic_Measurement_Highlighted.png", Glyph::DynamicPath},
    {"DiagnosticData.png", "DiagnosticData_HighLighted.png", Glyph::Heartbeat},
    {"TTL_Trigger.png", "TTL_Trigger_Highlighted.png", Glyph::TtlPulse},
    {"Static_Measurement.png", "Static_Measurement_Highlighted.png", Glyph::StaticTarget},
    {"PRM_Recovery_icon.png", "PRM_Recovery_icon_highlighted.png", Glyph::PrmRecovery},
    {"Admin_NonHighlighted.png", "Admin_Highlighted.png", Glyph::Admin},
    {"NormalUser_NonHighlighted.png", "NormalUser_Highlighted.png", Glyph::Person},
    {"Report_icon.png", "Report_Highlighted.png", Glyph::Report},
    {"about.PNG", "About_Highlighted.png", Glyph::Info},
    {"Probe_Cal_NonHighlighted.png", "Probe_Cal_Highlighted.png", Glyph::Probe},
    {"Level_NonHighlighted.png", "Level_Highlighted.png", Glyph::Level},
    {"Tuning_NonHighlighted.png", "Tuning_Highlighted.png", Glyph::Sliders},
    {"Plimcal_Logo.png", "", Glyph::LogoMark},
};

// Icons that the main window form names under its own resource prefixes.
struct FormIcon {
    // Path with its folder, used as it stands, whereas the tool-bar names get "image/" put in
    // front.
    const char* path;
    Glyph glyph;
};

// Several glyphs here also appear in the tool-bar table; the same symbol is then written a second
// time under another path. Spaces and the capital PNG ending belong to the names.
const FormIcon formIcons[] = {
    {"Resources/hide.PNG", Glyph::EyeSlash},
    {"Resources/show.PNG", Glyph::Eye},
    {"Resources/jogging.PNG", Glyph::Jog},
    {"Resources/scan.PNG", Glyph::Scan},
    {"Resources/admverify.PNG", Glyph::AdmVerify},
    {"Resources/1pqvc.PNG", Glyph::QvcOne},
    {"Resources/fbIcon.PNG", Glyph::FrontBack},
    {"Resources/trigger.PNG", Glyph::Trigger},
    {"Plimcal Icons/Accessory Search.PNG", Glyph::AccessorySearch},
    {"Plimcal Icons/Chart Icon.PNG", Glyph::Chart},
};

}  // namespace

// The order of the result is the tool-bar rows, normal before highlighted, then the form icons,
// then the large ones.
std::vector<PictureSpec> iconPictures()
{
    std::vector<PictureSpec> specs;
    for (const IconPair& pair : toolBarIcons) {
        // Looks at the first character only, so a name that is left out must be an empty string
        // and not a null pointer.
        if (*pair.normal)
            specs.push_back(iconSpec(QStringLiteral("image/") + pair.normal, pair.glyph, false));
        if (*pair.highlighted)
            specs.push_back(iconSpec(QStringLiteral("image/") + pair.highlighted, pair.glyph, true));
    }
    for (const FormIcon& icon : formIcons)
        specs.push_back(iconSpec(QString::fromLatin1(icon.path), icon.glyph, false));

    // Large icons of the settings dialog (shown at 100 x 100).
    specs.push_back(iconSpec(QStringLiteral("image/config-128.png"), Glyph::Config, false, 128));
    specs.push_back(iconSpec(QStringLiteral("image/units-and-language.png"), Glyph::UnitsLanguage, false, 128));
    specs.push_back(iconSpec(QStringLiteral("image/Large_Settings.png"), Glyph::Gear, false, 128));
    specs.push_back(iconSpec(QStringLiteral("image/Large_abc_icon.png"), Glyph::Abc, false, 128));
    return specs;
}
