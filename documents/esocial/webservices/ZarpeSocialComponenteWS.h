#pragma once
// What the eSocial batch calls ask of the component that owns them and of
// the answer readers, kept narrow so the calls build and test on their own:
// the component implements IComponenteeSocialWS and hands out the readers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/ZarpeSocialServicos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
class TVozuDFe;
}

namespace vero::documents::esocial::webservices {

using vkesConversaoeSocial::TEmpregador;
using vkesConversaoeSocial::TeSocialEventos;
using vkesConversaoeSocial::TLayOuteSocial;
using vkesConversaoeSocial::TVersaoeSocial;
// The calls report the component's own status values.
using vero::documents::esocial::TStatuseSocial;

// The reception data both batch answers carry.
class IRetornoLoteWS {
 public:
  virtual ~IRetornoLoteWS() = default;
  // Reads the answer message; false when its root element is missing.
  virtual bool LerXml(const std::string& AXML) = 0;
  virtual int32_t cdResposta() const = 0;
  virtual std::string descResposta() const = 0;
  virtual std::string versaoAplicativoRecepcao() const = 0;
  virtual vero::rtl::TDateTime dhRecepcao() const = 0;
  virtual std::string protocoloEnvio() const = 0;
};

// One totalizer the batch query returned with an event.
struct TTotalizadorWS {
  std::string IdEvento;
  std::string tipo;
  std::string XML;
};

class IRetConsultaLoteWS : public IRetornoLoteWS {
 public:
  // Every event's totalizers, events and totalizers in answer order.
  virtual std::vector<TTotalizadorWS> Totalizadores() const = 0;
};

class IComponenteeSocialWS {
 public:
  virtual ~IComponenteeSocialWS() = default;
  // The base component: SSL, service table, configuration, files, errors.
  virtual TVozuDFe& DFe() = 0;
  virtual void SetStatus(TStatuseSocial AStatus) = 0;
  // The service's URL and the layout's version number.
  virtual double LerServicoeSocial(TLayOuteSocial ALayout, std::string& AURL) = 0;
  virtual TVersaoeSocial VersaoDF() = 0;
  // The batch of every loaded event, its employer and sender taken from
  // the general settings, built and checked against the batch schema.
  virtual std::string GerarXMLLote(uint8_t AGrupo) = 0;
  // Every request sent and every answer received, when the user listens.
  virtual void TransmissaoEventos(const std::string& AXML, TeSocialEventos ATipo) = 0;
  virtual std::unique_ptr<IRetornoLoteWS> NovoRetEnvioLote() = 0;
  virtual std::unique_ptr<IRetConsultaLoteWS> NovoRetConsultaLote() = 0;
};

}  // namespace vero::documents::esocial::webservices
