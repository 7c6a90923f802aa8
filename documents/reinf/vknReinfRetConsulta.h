#pragma once
// The consolidated totals of the layouts before 2.01.01 (R-5011): the
// model of vknReinfRetConsulta_R9011.h read with cno and without the DCTF
// identification and the receipts' link and process fields.

#include "documents/reinf/vknReinfRetConsulta_R9011.h"

namespace vero::documents::reinf::retConsulta {

using r9011::TEvtTotalContrib;

class TRetConsulta_R5011 : public r9011::TRetConsultaTotalContrib {
 protected:
  const r9011::TLeituraTotalContrib& Leitura() const override { return r9011::kLeituraR5011; }
};

}  // namespace vero::documents::reinf::retConsulta
