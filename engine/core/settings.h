#pragma once

// Process-wide engine settings, switches and application values parked in the engine.
// Every value is reached through its getter and setter only.

// Calculation
int MP_UI_GetCalcMode();
void MP_UI_SetCalcMode(int kind);
int MP_UI_GetCalcForceMode();
void MP_UI_SetCalcForceMode(int mode);
double MP_UI_GetMaxMemAllocSize(int mode);
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxPictureSize(int mode);
int MP_UI_GetThreadCount();
void MP_SetThreadCount(int count); // engine initialisation only; below 1 becomes 1
int MP_UI_GetPixelsPerKernelPack();
void MP_UI_SetPixelsPerKernelPack(int pixels);
float MP_UI_GetQuality();
void MP_UI_SetQuality(float quality);
int MP_UI_GetLoopstep();
float MP_UI_GetKernelExponent();
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetSampleRate();
void MP_UI_SetSampleRate(float rate);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_SetEdgeProtection(float e);
float MP_UI_GetEdgeProtectExp();
float MP_UI_GetEdgeProtectMul();
int MP_UI_GetPanoramaMode();
void MP_UI_SetPanoramaMode(int on);
float MP_UI_GetAnimCount();
void MP_UI_SetAnimCount(float count);
int MP_UI_GetPreFilterFlags();
void MP_UI_SetPreFilterFlags(int flags);
int MP_UI_GetTM3dStrength();
void MP_UI_SetTM3dStrength(int strength);
int MP_UI_GetToneMappingMultipleMode();
void MP_UI_SetToneMappingMultipleMode(int mode);
float MP_UI_GetOptimizeExponent();
void MP_GetIterativeTMSettings(int* i0, float* f1, float* f2, float* f3, float* f4, float* f5, float* f6,
                               float* f7, float* f8, float* f9, float* f10, float* f11, float* f12);
float MP_UI_GetGamma();
void MP_UI_SetGamma(float gamma);
int MP_UI_GetShowClipping();
void MP_UI_SetShowClipping(int on);
float MP_UI_GetMergeParameter();
void MP_UI_SetMergeParameter(float value);
int MP_UI_GetMergeFlag();
void MP_UI_SetMergeFlag(int on);

// Exposure series, alignment and data files
float MP_UI_GetPreviewSize();
void MP_UI_SetPreviewSize(float megapixels);
int MP_UI_GetPreviewSizeMode();
void MP_UI_SetPreviewSizeMode(int mode);
float MP_UI_GetSeriesScaling();
void MP_UI_SetSeriesScaling(float scaling);
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_SetAlignQuality(int q);
int MP_UI_GetAlignJobsFlag();
void MP_UI_SetAlignJobsFlag(int on);
int MP_UI_GetAlignPanoramaMode();
void MP_UI_SetAlignPanoramaMode(int on);
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocal(int on);
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostLocalMethod(int method);
int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetFileCompression();
void MP_UI_SetFileCompression(int on);
int MP_UI_GetParallelJobs();
void MP_UI_SetParallelJobs(int on);
int MP_UI_GetUndoSave();
void MP_UI_SetUndoSave(int on);

// Engine control
int MP_UI_GetVerbose();
void MP_UI_SetVerbose(int on);
int MP_UI_GetAbort();
void MP_UI_SetAbort(int on);

// Random generators
void MP_SetRandomSeed(int seed);
int MP_Random();
void MP_AdvanceRandomSeed();
void MP_SetRandomSeedAt(int stream, int seed);
int MP_RandomAt(int stream);
// The current seeds, read by tasks that draw from a state the head set (never written by them).
int MP_GetRandomSeed();
int MP_GetRandomSeedAt(int stream);
#define MP_RANDOM_STREAMS 64

// Interface colours (0xRRGGBB)
int MP_UI_GetBackgroundColor();
void MP_UI_SetBackgroundColor(int color);
int MP_UI_GetMainColor();
void MP_UI_SetMainColor(int color);
int MP_UI_GetMainColorLight();
void MP_UI_SetMainColorLight(int color);
int MP_UI_GetCurveColor(int kind);
void MP_UI_SetCurveColor(int color);
int MP_UI_GetAccentBlendColor();
int MP_UI_GetScaledBackgroundColor(int percent);

// Display and preview
int MP_UI_GetPreviewSmooth();
void MP_UI_SetPreviewSmooth(int on);
int MP_UI_GetPickerGrid();
void MP_UI_SetPickerGrid(int grid);
// Half-size in pixels of the position picker's handles (4 unless set).
int MP_UI_GetPickerHandleSize();
void MP_UI_SetPickerHandleSize(int halfSize);
int MP_UI_GetImageSizeDivisor();
void MP_UI_LimitImageSize(int w, int h, int* outW, int* outH);
void MP_UI_FitToMegapixels(float w, float h, float megapixels, float* outW, float* outH, float* outFactor);
float MP_UI_GetFitFactor(int w1, int h1, int w2, int h2);

// Application state held by the engine
int MP_UI_GetRawLoaded();
void MP_UI_SetRawLoaded(int on);
int MP_UI_GetResultModified();
void MP_UI_SetResultModified(int on);
int MP_UI_GetImportActive();
void MP_UI_SetImportActive(int on);
int MP_UI_GetFilmTypePrePost();
void MP_UI_SetFilmTypePrePost(int on);
int MP_UI_GetSliderPressed();
void MP_UI_SetSliderPressed(int on);
int MP_UI_GetSliderReleased();
void MP_UI_SetSliderReleased(int on);
int MP_UI_GetExposureEditMode();
void MP_UI_SetExposureEditMode(int on);
int MP_UI_GetCalculationRunning();
// A calculation that begins while the program ends is asked to stop at once (the abort).
void MP_UI_SetCalculationRunning(int on);
// The program ends: a calculation under way is asked to stop (the abort), and so is every one that
// begins from now on; work that loads (textures, previews) reads it and stops. Any thread may call it.
int MP_UI_GetEnding();
void MP_UI_SetEnding(int on);
int MP_UI_GetBatchMode();
void MP_UI_SetBatchMode(int on);
int MP_UI_GetStencilActive();
void MP_UI_SetStencilActive(int on);
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetSelectivePainterActive(int on);
int MP_UI_GetSelectivePainterOpen();
void MP_UI_SetSelectivePainterOpen(int on);
int MP_UI_GetPaintStepFlag();
void MP_UI_SetPaintStepFlag(int on);
int MP_UI_GetCreatingPreviews();
void MP_UI_SetCreatingPreviews(int on);
float MP_UI_GetPreviewCreationProgress();
void MP_UI_SetPreviewCreationProgress(float fraction);
float MP_UI_GetPreviewCreationTime();
void MP_UI_SetPreviewCreationTime(float ms);
int MP_UI_GetIsProject();
void MP_UI_SetIsProject(int on);
int MP_UI_GetPPDockMode();
void MP_UI_SetPPDockMode(int mode);

// Stored values that nothing reads
void MP_UI_SetRadiusDisplay(int value);
void MP_UI_SetSourceIsFloat(int value);
void MP_UI_SetHDRStageFlag(int value);
void MP_UI_SetHDRCalcFlag(int value);
void MP_UI_SetPressedSliderValue(float value);
void MP_UI_SetSliderPaintValue(float value);
void MP_UI_SetTextColor(int value);
void MP_UI_SetStyleShade(float value);
void MP_UI_SetBoxColor(int value);
void MP_UI_SetFrameColor(int value);
void MP_UI_SetMainWindowFlag(int value);
void MP_UI_SetProcessingMainImage(int value);

// Readable values that only initialisation writes
int MP_UI_GetHeatmapFlag();
int MP_UI_GetDeGhostRunning();
int MP_GetKeepScratchBuffer();

// Sets every value that engine initialisation gives a default.
void MP_SetSettingDefaults();

// Alignment parameters, loaded by MP_UI_SetAlignQuality and read by the alignment routines.
extern int MP_align_mtb_size;
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern int MP_align_scroll_stallsteps;
extern int MP_align_detail_stallsteps;
extern int MP_align_scroll_innerstallsteps;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_zoom_centerabtastrate;
extern int MP_align_rotate_centerabtastrate;
extern float MP_align_pass_minimum_improvement;
extern int MP_align_passes;
