#pragma once
// What the GNRE calls ask of the component that owns them, kept narrow so
// the calls build and test on their own: the component implements it.

#include <string>

#include "documents/core/vkgnreConversaoGNRE.h"
#include "documents/gnre/GNREServicos.h"
#include "documents/gnre/VozuGNREConfiguracoes.h"

namespace vero::documents {
class TVozuDFe;
}

namespace vero::documents::gnre {

using vkgnreConversaoGNRE::TLayOutGNRE;

class IComponenteGNREWS {
 public:
  virtual ~IComponenteGNREWS() = default;
  // The base component: SSL, service table, file saving and errors.
  virtual TVozuDFe& DFe() = 0;
  virtual TConfiguracoesGNRE& ConfiguracoesGNRE() = 0;
  virtual void SetStatus(TStatusGNRE AStatus) = 0;
  // "1.00" or "2.00".
  virtual std::string ObterVersaoServicoGNRE(TLayOutGNRE ALayout) = 0;
  // The guides to send, in list order; each guide's XML ready for sending
  // (generated, UTF-8, emitter checked against the certificate).
  virtual int QuantidadeGuias() = 0;
  virtual std::string XMLAssinadoGuia(int AIndice) = 0;
};

}  // namespace vero::documents::gnre
