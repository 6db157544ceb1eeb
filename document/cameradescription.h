#pragma once

// Texts and batch grouping scores made from the exposures of a series. The series passes its
// exposures in series order; these functions only read them.

#include <QList>
#include <QString>

#include <functional>

class CExposure;

// Maker, model and (on request) ISO of the master exposures, such as "Nikon D800 - ISO 200".
QString GetCameraDescription(const QList<CExposure*>& exposures, bool withIso);
// The description with ISO, or "Unknown"; sanitised, every character that is not allowed in a
// file name becomes "_".
QString GetCameraName(const QList<CExposure*>& exposures, bool sanitise);
// A base file name made from the file names of the non-synthetic exposures, such as
// "IMG_1001_2_3". Descending order is used for images handed over by Lightroom.
QString GetCombinedFileName(const QList<CExposure*>& exposures, int maximumLength, bool descending);

// How well a newly loaded image fits a batch series of the given size, 0 when it does not.
// imageAgreement gives the mean agreement of the candidate's preview with the series' previews
// (the alignment primitives' level bitmaps); it is asked only when the cheaper tests pass.
float MatchScore(const QList<CExposure*>& exposures, int seriesWidth, int seriesHeight,
                 const CExposure& candidate, const std::function<float()>& imageAgreement);
// The time factor of MatchScore: 1 inside the series' time span, falling to 0 at 20 minutes
// outside it.
float MatchTimeFactor(const QList<CExposure*>& exposures, const CExposure& candidate);
