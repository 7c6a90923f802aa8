#pragma once
// The monitor's CPF family over the person registry look-up.

#include "monitor/answer/VozuObjectSerializer.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/cpf/ZevoDavoraduVUZ.h"

namespace vero::services {

class TVozuObjetoConsultaCPF : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoConsultaCPF(vero::monitor::TMonitorConfig* config, TZevoDavoraduVUZ& cpf);
  TZevoDavoraduVUZ& ConsultaCPF() const { return *fCPF; }
  vero::monitor::TVozuLibRespostaTipo TipoResposta() const;

 private:
  TZevoDavoraduVUZ* fCPF;
};

}  // namespace vero::services
