/*
 * Runs the RAW window from opening to Apply and keeps the state of its options and histogram
 * panels with the project. Show() prepares the panels and runs the dialog; while it is open,
 * changes arrive at OnUpdate(), which sets the buttons and then refreshes controls, image and
 * exposure list in that order. The panels reach the current values through the owner interfaces.
 * Between BeginCapture() and EndCapture() an application-wide event filter holds back input.
 * SaveProject() builds a folder under a scratch name and swaps it in; LoadProject() recognises
 * what an interrupted save leaves behind.
 */
#include "tools/rawmodule/rawmodule.h"

#include "document/cameradescription.h"
#include "document/exposureseries.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/pushbuttons.h"
#include "helper/exceptions.h"
#include "helper/inifile.h"
#include "helper/inputfiles.h"
#include "helper/ownfiles.h"
#include "tools/rawmodule/rawmoduledesc.h"
#include "tools/rawmodule/rawmodulegroups.h"
#include "tools/rawmodule/rawmodulehost.h"
#include "tools/rawmodule/rawmodulepanels.h"
#include "tools/settings/shortcutmanager.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
CRawModule* g_pRawModule = nullptr;

// Must stay above kScratchFolder, which is built from it during static initialisation: objects of
// one source file are initialised in the order of their definition.
const QString kSubFolder = QStringLiteral("RawModule");
// Where a save builds the new folder before it takes the folder's place.
const QString kScratchFolder = kSubFolder + QStringLiteral(".new");
const QString kIniName = QStringLiteral("RawModule.ini");
// LoadProject() skips the panel states when the stored major number differs from this one. The
// minor number is written and logged but decides nothing, so 1.7 would still be read and 2.0 would
// not.
constexpr int kDataVersionMajor = 1;
constexpr int kDataVersionMinor = 0;

// Takes the full path of the folder, not just its name: the scratch folder when saving, the final
// or the ".old" folder when loading.
QString MakeRawModuleIniPath(const QString& subFolder)
{
    return subFolder + QLatin1Char('/') + kIniName;
}

QPushButton* MakeLowerButton(QWidget* parent, const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(152, 34);
    button->setToolTip(RawModuleToolTip(toolTip));
    return button;
}

// Clears the place of one of the save's own folders: a folder there goes, a link goes as a link
// (the data folder may come from elsewhere; what a link points to is never touched). Anything else
// in the way stays and fails the save.
bool ClearFolderPlace(const QString& folder)
{
    // An empty place passes this test as well, and the result of RemoveOwnTree() is then the
    // answer. Only something that exists and is neither an own folder nor a link is refused here.
    if (!IsOwnFolder(folder) && !IsLink(folder) && QFileInfo::exists(folder)) return false;
    return RemoveOwnTree(folder);
}

// Common exit for every failed step of SaveProject(): it logs, clears the half-built folder and
// throws. It never returns, so the caller needs no return after it. The result of the clearing is
// ignored, because the save has failed either way, and the reason reaches the log but not the
// exception.
[[noreturn]] void FailSave(const QString& folder, const char* what)
{
    std::cout << "CRawModule::SaveProject() -> " << what << ": " << folder.toStdString() << std::endl;
    ClearFolderPlace(folder);
    throw Helper::CExceptionIOFailure();
}
} // namespace

CRawModule* RawModuleDialog()
{
    return g_pRawModule;
}

// ---------------------------------------------------------------------------------------------
// Apply and Close

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* dialog)
    : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    // The same 370 pixels that CRawModuleControls fixes for itself, so both line up in the right
    // column.
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    m_pApply = MakeLowerButton(this, tr("Anwenden"), tr("tooltip Raw Adjust Window Anwenden"));
    connect(m_pApply, &QPushButton::clicked, dialog, &CRawModule::OnFinish);
    layout->addWidget(m_pApply, 1, Qt::AlignLeft);
    m_pClose = MakeLowerButton(this, tr("Schließen"), tr("tooltip Raw Adjust Window Schließen"));
    connect(m_pClose, &QPushButton::clicked, dialog, &CRawModule::OnClose);
    layout->addWidget(m_pClose, 0, Qt::AlignRight);
}

void CRawModuleLowerControls::showEvent(QShowEvent* event)
{
    RawModuleHost().styleAcceptButton(m_pApply);
    GUI::CGlobalSectionFrame::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The dialog

QSize CRawModule::WindowSize(const QSize& screen)
{
    // The factor stays the float 0.9; the product is taken in double precision and truncated, so
    // 1280 x 1024 gives 1151 x 921.
    const double factor = 0.9f;
    return {static_cast<int>(factor * screen.width()), static_cast<int>(factor * screen.height())};
}

// The order of creation matters, because panels ask the dialog for data while they are being
// built. Value descriptions and group data are handed out by dereferencing their pointers, so both
// must exist before CRawModuleControls, whose constructor generates its controls from them. The
// image must exist before the options panel, which takes it as an argument.
CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    // Set before any panel exists, so RawModuleDialog() already answers while the panels are
    // built.
    g_pRawModule = this;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is worked out for 1280 x 1024. geometry() is the whole
    // screen, including the space a task bar takes.
    const QSize size = WindowSize(screen ? screen->geometry().size() : QSize(1280, 1024));
    m_iWidth = size.width();
    m_iHeight = size.height();

    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left);
    row->addLayout(middle, 1);
    row->addLayout(right);

    m_pExposures = new CRawModuleExposureSeries(this, this);
    connect(m_pExposures, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    left->addWidget(m_pExposures);

    // The descriptions come first: SetUpDefaultData() turns them into the default values.
    m_pValues = new CRawModuleValueContainer(this);
    SetUpDefaultData();

    m_pProfiles = new CRawModuleProfileControls(this, this);
    connect(m_pProfiles, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfiles, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfiles->ResetToDefaultsButton(), &QPushButton::clicked, this,
            &CRawModule::OnResetToDefaults);
    middle->addWidget(m_pProfiles);
    m_pImage = new CRawModuleImage(this, this);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    middle->addWidget(m_pImage, 1);

    m_pOptions = new CRawModuleOptionsAera(this, m_pImage);
    connect(m_pOptions, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pOptions);
    m_pHistogram = new CRawModuleHistogrammAera(this);
    connect(m_pHistogram, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pHistogram);
    m_pGroups = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this, this);
    right->addWidget(m_pControls, 1);
    m_pLower = new CRawModuleLowerControls(this);
    right->addWidget(m_pLower);

    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Pick requests run both ways between controls and image. CRawModuleControls emits
    // SigPickColor and SigPickRotate again for each call it receives, so a receiver that answered
    // an unchanged state with another signal would close an endless ring.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogram,
            &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls,
            &CRawModuleControls::OnGroupSelected);

    // Last, because it uses the options and the histogram panel without a null check.
    Clear();
}

CRawModule::~CRawModule()
{
    // The override cursor and the event filter belong to the whole application; a dialog destroyed
    // during a capture must hand the cursor back.
    if (m_bBusy) EndCapture();
    // These two go while the dialog is still whole. The remaining child widgets are deleted by the
    // Qt base class, after this class's own members are gone. The pointers are set to null so that
    // PickMode() and PreviewGridVisible() still give an answer from here on.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposures;
    m_pExposures = nullptr;
    // A second dialog would have overwritten the pointer in its constructor; the check keeps the
    // older one from clearing it.
    if (g_pRawModule == this) g_pRawModule = nullptr;
}

// Fills m_defaults from the control descriptions. Numbers are stored as a position within the
// control's range, clamped to 0..1, not in the units the control shows. A description whose value
// has no float in the record is passed over.
void CRawModule::SetUpDefaultData()
{
    const CRawModuleSliderDescContainer& sliders = m_pValues->Sliders();
    for (int i = 0; i < sliders.Count(); ++i)
    {
        const SRawModuleSliderDesc& d = sliders.At(i);
        if (float* value = m_defaults.FloatValue(d.eValue))
            *value = std::clamp(GUI::IntToRel(d.iMinimum, d.iMaximum, d.iDefault), 0.0f, 1.0f);
    }
    const CRawModuleSpinBoxDescContainer& spinBoxes = m_pValues->SpinBoxes();
    for (int i = 0; i < spinBoxes.Count(); ++i)
    {
        const SRawModuleSpinBoxDesc& d = spinBoxes.At(i);
        if (float* value = m_defaults.FloatValue(d.eValue))
            *value = std::clamp(GUI::IntToRel(d.iMinimum, d.iMaximum, d.iDefault), 0.0f, 1.0f);
    }
    const CRawModuleCheckBoxDescContainer& checkBoxes = m_pValues->CheckBoxes();
    for (int i = 0; i < checkBoxes.Count(); ++i)
    {
        const SRawModuleCheckBoxDesc& d = checkBoxes.At(i);
        // These two switches alone take their default from the description; the others keep what a
        // new SRawModuleData holds. The pointer is used without a check, so both ids must have a
        // switch in the record.
        if (d.eValue == SRawModuleData::eDISTORTION_AUTOFIT || d.eValue == SRawModuleData::ePANORAMA_MODE)
            *m_defaults.BoolValue(d.eValue) = d.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}

// Puts the options and histogram panels into their starting state and sets no RAW value itself.
// LoadProject() also uses it, before reading and after a failure.
void CRawModule::Clear()
{
    std::cout << "CRawModule::Clear()" << std::endl;
    m_pOptions->SetOpened(true);
    m_pOptions->SetModes(true, true);
    m_pHistogram->SetOpened(false);
}

// One complete run of the window: prepare, show, develop on Apply, release. The profiles must be
// loaded before the dialog opens, because showEvent() asks for the automatic profile and selects
// it.
void CRawModule::Show()
{
    const CExposureSeries* series = RawModuleHost().currentSeries();
    // Without a series or without exposures the window does not open at all.
    if (!series || series->GetCount() < 1) return;
    m_pOptions->SetModes(true, true);
    m_pControls->Initialize();
    m_pSelector->SelectAll();
    m_pImage->ResetState();
    m_pExposures->Rebuild();
    m_pHistogram->Histogram()->Clear();
    m_pProfiles->LoadProfiles();
    const EResult result = GUI::CDialog::Show();
    if (result == eACCEPTED)
    {
        // The preview worker reads the images the development is about to change.
        WaitForRawPreview();
        RawModuleHost().developRAW(m_current.block);
    }
    // Runs after Apply and Close alike, so neither the image nor the exposure list keeps its
    // contents while the window is closed.
    m_pImage->ClearImages();
    m_pExposures->Clear();
}

void CRawModule::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    manager->SetCategory(QStringLiteral("RawModule"));
    m_pImage->SetUpShortcuts(manager);
}

void CRawModule::UpdateProfileButtons()
{
    GUI::CComboBox* combo = m_pProfiles->Combo();
    const int index = combo->currentIndex();
    // An empty box has the index -1. Returning here also keeps CurrentProfile() below from being
    // asked when nothing is selected.
    if (index < 0 || index >= combo->count())
    {
        for (QPushButton* b : {static_cast<QPushButton*>(m_pProfiles->AutoProfileButton()),
                               static_cast<QPushButton*>(m_pProfiles->ResetToDefaultsButton()),
                               static_cast<QPushButton*>(m_pProfiles->ResetToProfileButton()),
                               static_cast<QPushButton*>(m_pProfiles->SaveButton())})
            b->setEnabled(false);
        return;
    }
    // Two different comparisons: resetting to the profile and saving depend on the selected
    // profile, while resetting to the defaults depends on m_defaults. A profile that differs from
    // the defaults, freshly selected, therefore enables the second but not the first.
    const bool changed = !m_current.IsEqual(m_pProfiles->CurrentProfile().m_data);
    m_pProfiles->ResetToDefaultsButton()->setEnabled(!m_current.IsEqual(m_defaults));
    m_pProfiles->ResetToProfileButton()->setEnabled(changed);
    m_pProfiles->SaveButton()->setEnabled(changed);
    // Offered only while another profile is selected: with three profiles and the automatic one at
    // index 1, the button is on at index 0 or 2 and off at 1.
    const int automatic = m_pProfiles->AutoProfileIndex();
    m_pProfiles->AutoProfileButton()->setEnabled(automatic >= 0 && automatic < combo->count() &&
                                                 automatic != index);
}

void CRawModule::OnUpdate(quint32 flags)
{
    UpdateProfileButtons();
    // Apply changes the picture when the values differ from the development in force; without one
    // that is the defaults, which develop nothing. With one, the defaults take the photo back.
    const CExposureSeries* series = RawModuleHost().currentSeries();
    const SRawValueBlock* inForce = series ? series->RawDevelopmentInForce() : nullptr;
    // Starts as a full copy of the defaults, so that the comparison below differs only in the
    // value block.
    SRawModuleData applied = m_defaults;
    if (inForce) applied.block = *inForce;
    m_pLower->ApplyButton()->setEnabled(!m_current.IsEqual(applied));
    m_pOptions->Update();
    // Comes before the group buttons below, because this call renews the marks that IsChanged()
    // reports.
    m_pControls->UpdateFromData((flags & CRawModuleControls::kUpdateControls) != 0);
    const int selected = m_pExposures->SelectedIndex();
    const QVector<CRawModuleExposure*>& boxes = m_pExposures->Boxes();
    // The selected index counts the boxes of the list; the image needs the exposure behind the
    // box. -1 stands for no selection or an index past the end.
    const int exposure = selected >= 0 && selected < boxes.size() ? boxes[selected]->ExposureIndex() : -1;
    m_pImage->Refresh((flags & CRawModuleControls::kUpdatePreview) != 0, exposure, m_current);
    if (m_pExposures->isVisible())
        m_pExposures->Refresh((flags & CRawModuleControls::kUpdateList) != 0, m_current);
    for (CRawModuleGroupButton* button : m_pSelector->Buttons())
    {
        const int g = button->iGroup;
        // A button whose group number lies outside the range belongs to no single group and never
        // gets the frame.
        const bool tagged = g >= 0 && g < CRawModuleControls::kGroups && m_pControls->Group(g)->IsChanged();
        button->SetTagFrame(tagged);
    }
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    // The values are replaced first, since SetResetValues() takes the controls' reset positions
    // from the current record. The reopen request is carried out by the update that follows.
    m_current.block = m_defaults.block;
    m_pControls->SetResetValues();
    m_pControls->SetReopenRequest(true);
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_current = m_pProfiles->CurrentProfile().m_data;
    // Must run before a development in force replaces the values below, otherwise a control's
    // reset would lead to the developed value instead of the profile's.
    m_pControls->SetResetValues();
    // The profile the showing selects gives the reset values; a development in force replaces its
    // values before the first preview is started.
    const bool inForce = m_bShowing && TakeDevelopmentInForce();
    m_pControls->SetReopenRequest(bOpenModifiedGroups || inForce);
    // Values taken from a development need the full update, even when the caller asked for none of
    // the images.
    OnUpdate(bUpdateImages || inForce ? 7 : 4);
}

void CRawModule::OnClose()
{
    reject();
}

void CRawModule::OnFinish()
{
    accept();
}

void CRawModule::accept()
{
    m_pProfiles->AskSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // A calculation or a pick holds the input: closing now would pull the images from under it.
    if (m_bBusy) return;
    m_pProfiles->AskSaveProfile();
    GUI::CDialog::reject();
}

// Gives the input to one receiver at a time and returns false while another holds it. Each call
// that returned true needs one EndCapture(), because the cursor is pushed on a stack. With a null
// receiver no widget gets the mouse.
bool CRawModule::BeginCapture(QObject* receiver)
{
    if (m_bBusy) return false;
    m_pCaptureReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The old string-based connect finds the slot by name at run time; asking first allows
    // receivers that have no OnAbort().
    if (receiver && receiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

// To be called only after a successful BeginCapture(): restoring the cursor without one could
// remove a cursor that somebody else set.
void CRawModule::EndCapture()
{
    // Null for receiver and slot drops every connection of SigAbort, not just the one made by
    // BeginCapture().
    if (m_pCaptureReceiver) disconnect(this, SIGNAL(SigAbort()), nullptr, nullptr);
    m_pCaptureReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    if (!m_bBusy) return GUI::CDialog::eventFilter(object, event);
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // True swallows the event. The mouse still reaches the capture receiver, and no other
        // object.
        return !m_pCaptureReceiver || object != m_pCaptureReceiver;
    // From here on the event is swallowed for the receiver too. Painting and timers take the
    // default branch, so the window keeps redrawing; shortcuts have event types of their own,
    // which lets Escape still end a pick.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(object, event);
    }
}

void CRawModule::showEvent(QShowEvent* event)
{
    const int automatic = m_pProfiles->AutoProfileIndex();
    // Set only while the starting profile is chosen. OnProfileDataSet() reads it to tell this
    // selection from a later one by the user, which must not be replaced by the development in
    // force.
    m_bShowing = true;
    if (automatic >= 0 && automatic < m_pProfiles->Combo()->count())
        m_pProfiles->Combo()->setCurrentIndex(automatic);
    else if (TakeDevelopmentInForce())
    {
        m_pControls->SetReopenRequest(true);
        OnUpdate(7);
    }
    m_bShowing = false;
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

bool CRawModule::TakeDevelopmentInForce()
{
    // A photo already developed shows the settings it was developed with, not the profile's: the
    // profile stays selected, so its own values are one reset away.
    const CExposureSeries* series = RawModuleHost().currentSeries();
    const SRawValueBlock* inForce = series ? series->RawDevelopmentInForce() : nullptr;
    if (!inForce) return false;
    m_current.block = *inForce;
    return true;
}

QSize CRawModule::SeriesSize() const
{
    const CExposureSeries* series = RawModuleHost().currentSeries();
    // An empty QSize is -1 x -1, not 0 x 0. It reaches the controls when they are built without a
    // series.
    if (!series) return {};
    int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    series->GetSize(width, height, previewWidth, previewHeight);
    return {width, height};
}

int CRawModule::PickMode() const
{
    // The image is null early in the constructor and after the destructor has deleted it; both
    // count as idle.
    return m_pImage ? m_pImage->Mode() : CRawModuleImage::eIdle;
}

bool CRawModule::PreviewGridVisible() const
{
    return m_pImage && m_pImage->IsGridDrawn();
}

bool CRawModule::PreviewMode() const
{
    // The image is built before the options panel, so a question from it during construction finds
    // no panel yet and gets false.
    return m_pOptions && m_pOptions->PreviewMode();
}

bool CRawModule::SmoothTransform() const
{
    return m_pOptions && m_pOptions->SmoothTransform();
}

void CRawModule::PreviewShown(const SRawModulePreviewBuffer& buffer)
{
    if (m_pHistogram) m_pHistogram->Histogram()->Update(buffer);
}

QString CRawModule::CameraName() const
{
    const CExposureSeries* series = RawModuleHost().currentSeries();
    return GetCameraName(series ? series->m_vecExposures : QList<CExposure*>(), true);
}

// ---------------------------------------------------------------------------------------------
// Project data

void CRawModule::SaveProject(QSettings* /*settings*/, const QString& dataFolder)
{
    IProject::RequireDataFolder(dataFolder);
    std::cout << "CRawModule::SaveProject() -> " << dataFolder.toStdString() << std::endl;
    // The new folder is complete before it replaces the previous one, so a failed save keeps the
    // project's previous panel states.
    const QString target = dataFolder + QLatin1Char('/') + kSubFolder;
    // For a data folder "p" the three places are "p/RawModule", "p/RawModule.new" for the folder
    // being built and "p/RawModule.old" for the one set aside. They share a parent, so changing
    // places is a plain rename.
    const QString fresh = dataFolder + QLatin1Char('/') + kScratchFolder;
    const QString previous = target + QStringLiteral(".old");
    // A save of an earlier version, which kept the previous folder under ".old" itself, killed before
    // its project file was committed left a folder the project file does not name: it goes, and the
    // kept previous folder that the project file names is put back below.
    const IProject::SSaveMarks& marks = IProject::SaveMarks();
    if (!SetAsideFolderOfUncommittedSave(target, previous, kIniName, marks.committed, fresh))
        FailSave(fresh, "folder of an uncommitted save not removed");
    // A save cut short between its two renames left the only copy under the previous name: it is
    // put back before anything is cleared.
    if (!IsOwnFolder(target) && !IsLink(target) && IsOwnFolder(previous)) QDir().rename(previous, target);
    if (!ClearFolderPlace(fresh) || !ClearFolderPlace(previous)) FailSave(fresh, "folder not created");
    if (IsLink(target) && !RemoveOwnTree(target)) FailSave(fresh, "link in place of the folder");
    // mkpath() also succeeds when the path already exists, so its result alone does not prove that
    // an own folder is there.
    if (!QDir().mkpath(fresh) || !IsOwnFolder(fresh)) FailSave(fresh, "folder not created");
    {
        // The inner block ends the life of the ini object before the folder around its file is
        // renamed.
        CIniFile ini(MakeRawModuleIniPath(fresh), CIniFile::Start::Empty);
        QSettings& s = ini.Settings();
        s.setValue(QStringLiteral("VersionMajor"), kDataVersionMajor);
        s.setValue(QStringLiteral("VersionMinor"), kDataVersionMinor);
        // LoadProject() compares this mark with the one in the project file to recognise a folder
        // whose project file was never committed.
        if (!marks.current.isEmpty()) s.setValue(IProject::SaveMarkKey(), marks.current);
        std::cout << "CRawModule::SaveProject() ->"
                  << " Saving data version  V" << kDataVersionMajor << "." << kDataVersionMinor << std::endl;
        m_pOptions->SaveState(&s);
        m_pHistogram->SaveState(&s);
        if (!ini.Commit()) FailSave(fresh, "not written");
    }
    // In a project save the previous folder stays aside until the project file is committed.
    if (!IProject::SwapInForSave(dataFolder, kSubFolder, fresh, previous))
        FailSave(fresh, "folder not swapped in");
}

QStringList CRawModule::ScratchNames() const
{
    // The ".old" folder is not listed: LoadProject() may still have to read from it.
    return {kScratchFolder};
}

void CRawModule::LoadProject(QSettings* settings, const QString& dataFolder)
{
    std::cout << "CRawModule::LoadProject() -> " << dataFolder.toStdString() << std::endl;
    try
    {
        // First, so that each early return below leaves the panels in their starting state instead
        // of the previous project's.
        Clear();
        QString folder = dataFolder + QLatin1Char('/') + kSubFolder;
        // A save cut short between its two renames left only the previous folder under its
        // temporary name; one killed before its project file was committed left the folder the
        // project file names there.
        const QString previous = folder + QStringLiteral(".old");
        // Without settings the mark stays empty.
        const QString mark = settings ? settings->value(IProject::SaveMarkKey()).toString() : QString();
        if ((!IsOwnFolder(folder) && IsOwnFolder(previous)) ||
            IsFolderOfUncommittedSave(folder, previous, kIniName, mark))
            folder = previous;
        // Only a file of the project's own is read. A link, a FIFO or a device in its place is never
        // opened (a FIFO would wait for a writer): the project is damaged.
        const QString path = MakeRawModuleIniPath(folder);
        const InputFileState state = InspectInputFile(path);
        if (IsLink(path) || state == InputFileState::Folder || state == InputFileState::NotAFile)
            throw CProjectRefused(ProjectRefusal::Damaged);
        // A missing folder or file is no error: the project simply has no panel states. What is in
        // the way but cannot be read as a file has been refused above.
        if (!IsOwnFolder(folder) || !IsOwnFile(path)) return;
        const std::unique_ptr<QSettings> read = ReadIniFromDisk(path);
        QSettings& ini = *read;
        // A missing key gives -1 and a text that is no number gives 0; neither matches the major
        // version, so such a file is passed over.
        const int major = IniValue(ini, QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = IniValue(ini, QStringLiteral("VersionMinor"), -1).toInt();
        std::cout << "CRawModule::LoadProject() ->"
                  << " Found data version  V" << major << "." << minor << std::endl;
        if (major != kDataVersionMajor) return;
        m_pOptions->LoadState(&ini);
        m_pHistogram->LoadState(&ini);
    }
    catch (const CProjectRefused&)
    {
        // A refusal goes on to the caller, who has to stop loading the project. Any other standard
        // exception is shown below and ends here, and the project loads with cleared panels.
        Clear();
        throw;
    }
    catch (const std::exception& error)
    {
        Clear();
        ShowCriticalError(error);
    }
}
