#pragma once
// What the configuration, the writer and reader bases and the web-service
// clients need of a city's provider. The provider framework implements it;
// the writer, reader and clients keep the reference they are given and
// never free the provider.

#include <string>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXParametros.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

class IVozuNFSeXProvider {
 public:
  virtual ~IVozuNFSeXProvider() = default;

  // The "now" of the provider's component (the INI rows' today and now).
  virtual vero::rtl::TDateTime Agora() { return vero::rtl::Now(); }

  // The five settings records the provider carries.
  virtual TConfigGeral& GetConfigGeral() = 0;
  virtual TConfigWebServices& GetConfigWebServices() = 0;
  virtual TConfigMsgDados& GetConfigMsgDados() = 0;
  virtual TConfigAssinar& GetConfigAssinar() = 0;
  virtual TConfigSchemas& GetConfigSchemas() = 0;

  // Whether the provider serves a layout version, and adopting one.
  virtual bool VersaoSuportada(TVersaoNFSe AVersao) = 0;
  virtual void DefinirVersao(TVersaoNFSe AVersao) = 0;

  // A note as the provider's RPS message (out: the text and the writer's
  // alerts); a message read into a note (out: its kind and the text as
  // kept); a note as INI text and back.
  virtual bool GerarXml(TNFSe& ANFSe, std::string& AXml, std::string& AAlertas) = 0;
  virtual bool LerXml(const std::string& AXml, TNFSe& ANFSe, TtpXML& ATipo, std::string& AXmlTratado) = 0;
  virtual void GerarIni(TNFSe& ANFSe, std::string& AIni) = 0;
  virtual bool LerIni(const std::string& AIni, TNFSe& ANFSe) = 0;

  // The provider's code texts. ToStr gives the text of a value; StrTo the
  // value of a text, Ok telling whether the text was one of the codes.
#define VERO_PAR_NFSE(Nome, Tipo)                 \
  virtual std::string Nome##ToStr(Tipo t) = 0; \
  virtual Tipo StrTo##Nome(bool& Ok, const std::string& s) = 0;
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
  virtual std::string tpDedRedToStr(TtpDedRed t) = 0;
  // The batch situation's text in the provider's table; "" for another.
  virtual std::string SituacaoLoteRpsDescricao(TSituacaoLoteRps) { return {}; }

  // The runs of the component's operations: each reads its inputs from
  // the operation's record of the component's WebService and leaves its
  // outcome there. GerarLote builds the batch of the note list without
  // sending it.
  virtual void GerarLote() = 0;
  virtual void Emite() = 0;
  virtual void ConsultaSituacao() = 0;
  virtual void ConsultaLoteRps() = 0;
  virtual void ConsultaNFSeporRps() = 0;
  virtual void ConsultaNFSe() = 0;
  virtual void ConsultaLinkNFSe() = 0;
  virtual void CancelaNFSe() = 0;
  virtual void SubstituiNFSe() = 0;
  virtual void GerarToken() = 0;
  virtual void EnviarEvento() = 0;
  virtual void ConsultarEvento() = 0;
  virtual void ConsultarDFe() = 0;
  virtual void ConsultarParam() = 0;
  virtual void ConsultarSeqRps() = 0;
  virtual void ObterDANFSE() = 0;

  // The printed texts of some values (the DANFSe's); a provider with texts
  // of its own overrides them.
  virtual std::string NaturezaOperacaoDescricao(TnfseNaturezaOperacao t);
  virtual std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t);
  virtual std::string IssRetidoDescricao(TnfseIssRetido t);
  virtual std::string ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t);
  virtual std::string ExigibilidadeISSDescricao(TnfseExigibilidadeISS t);
  virtual std::string SimNaoDescricao(TnfseSimNao t);
};

}  // namespace vero::documents::nfse
