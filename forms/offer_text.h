// How a form and the report say that a finding's value is another form's, offered to a finding
// left at its start (WithOffers, model/shared_measurements.h).
#pragma once

#include <QString>

#include "model/patient_record.h"
#include "model/scale_records.h"

namespace triagon {

// The note of finding `finding` of `scale` where `patient` offers it another form's value
// ("Значение из формы SOFA: ..."); empty where it is not offered.
QString OfferNote(const PatientRecord& patient, KeptScaleId scale, int finding);

// The report's text of that finding's `value` as shown, which is from `source` (the shown
// record's): where it was left at its start, or from which form it is offered.
QString ReportValueText(const QString& value, FindingSource source, const PatientRecord& patient,
                        KeptScaleId scale, int finding);

}  // namespace triagon
