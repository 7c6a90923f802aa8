/*
 * Joins the component to the web service calls, which know it only through narrow interfaces.
 * TComponenteeSocialWS answers the calls' questions from the component, the reader classes wrap
 * the parsed answers, and TServicoseSocialComponente holds the adapter with the call container and
 * forwards the component's service requests to it. WebServicesDoComponente creates that pair on
 * demand, and the two functions after it reach through the container to the full answers.
 */
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"

#include <memory>

#include "documents/esocial/ZarpeSocialException.h"
#include "documents/esocial/ZarpeSocialLote.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"

namespace vero::documents::esocial {

namespace {

namespace ws = webservices;

// The reception fields both batch answers share.
template <typename TRet, typename TBase>
class TLeitorLote : public TBase {
 public:
  // The text must be set before the read, because fRet parses what its Leitor holds. The getters
  // below return fRet's fields as they stand, so they are meaningful only after a true result.
  bool LerXml(const std::string& AXML) override {
    fRet.Leitor().SetArquivo(AXML);
    return fRet.LerXml();
  }
  int32_t cdResposta() const override { return fRet.Status.cdResposta; }
  std::string descResposta() const override { return fRet.Status.descResposta; }
  std::string versaoAplicativoRecepcao() const override { return fRet.dadosRecLote.versaoAplicativoRecepcao; }
  vero::rtl::TDateTime dhRecepcao() const override { return fRet.dadosRecLote.dhRecepcao; }
  std::string protocoloEnvio() const override { return fRet.dadosRecLote.protocoloEnvio; }
  const TRet& Lido() const { return fRet; }

 protected:
  TRet fRet;
};

using TLeitorEnvioLote = TLeitorLote<retorno::TRetEnvioLote, ws::IRetornoLoteWS>;

class TLeitorConsultaLote : public TLeitorLote<retorno::TRetConsultaLote, ws::IRetConsultaLoteWS> {
 public:
  // Flattens two levels into one list: events with 2 and 1 totalizers give three entries, the
  // first two with the first event's Id. An event without totalizers adds nothing.
  std::vector<ws::TTotalizadorWS> Totalizadores() const override {
    std::vector<ws::TTotalizadorWS> r;
    for (int e = 0; e < fRet.RetEventos.Count(); ++e) {
      const retorno::TRetEventosCollectionItem& evento = *fRet.RetEventos.GetItem(e);
      for (int t = 0; t < evento.tot.Count(); ++t)
        r.push_back({evento.Id, evento.tot.GetItem(t)->tipo, evento.tot.GetItem(t)->XML});
    }
    return r;
  }
};

// The component as the calls ask for it.
class TComponenteeSocialWS : public ws::IComponenteeSocialWS {
 public:
  explicit TComponenteeSocialWS(TZarpeSocial& AeSocial) : feSocial(AeSocial), fLote(AeSocial) {}

  TVozuDFe& DFe() override { return feSocial; }
  void SetStatus(TStatuseSocial AStatus) override { feSocial.SetStatus(AStatus); }
  // Turns the component's two output parameters into one output and a return value; versao starts
  // at 0.
  double LerServicoeSocial(TLayOuteSocial ALayout, std::string& AURL) override {
    double versao = 0;
    feSocial.LerServicoeSocial(ALayout, versao, AURL);
    return versao;
  }
  ws::TVersaoeSocial VersaoDF() override { return feSocial.Configuracoes().Geral().VersaoDF(); }
  std::string GerarXMLLote(uint8_t AGrupo) override {
    // The identification comes from the settings as they are now, and must be filled in before
    // GerarXML builds the text that XML() returns.
    fLote.PreencherIdentificacao(feSocial.Configuracoes().Geral());
    fLote.GerarXML(AGrupo);
    return fLote.XML();
  }
  void TransmissaoEventos(const std::string& AXML, TeSocialEventos ATipo) override {
    // An unset handler is skipped, as calling an empty one would raise.
    if (feSocial.OnTransmissaoEventos) feSocial.OnTransmissaoEventos(AXML, ATipo);
  }
  std::unique_ptr<ws::IRetornoLoteWS> NovoRetEnvioLote() override { return std::make_unique<TLeitorEnvioLote>(); }
  std::unique_ptr<ws::IRetConsultaLoteWS> NovoRetConsultaLote() override {
    return std::make_unique<TLeitorConsultaLote>();
  }

 private:
  TZarpeSocial& feSocial;
  // Lives as long as the adapter, so successive batches reuse the same object.
  loteeventos::TLoteEventos fLote;
};

// The adapter and the container over it, owned together by the component.
class TServicoseSocialComponente : public IeSocialServicos {
 public:
  explicit TServicoseSocialComponente(TZarpeSocial& AeSocial) : fComponente(AeSocial), fContainer(fComponente) {}

  ws::TWebServices& Container() { return fContainer; }

  void LimparEnvioLote() override { fContainer.EnvioLote->Clear(); }
  bool Envia(uint8_t AGrupo) override { return fContainer.Envia(AGrupo); }
  bool Consulta(const std::string& AProtocolo) override { return fContainer.Consulta(AProtocolo); }
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                                vero::rtl::TDateTime APeriodoApuracao) override {
    return fContainer.ConsultaIdentificadoresEventosEmpregador(AIdEmpregador, ATipoEvento, APeriodoApuracao);
  }
  bool ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                            const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                            vero::rtl::TDateTime ADataFinal) override {
    return fContainer.ConsultaIdentificadoresEventosTabela(AIdEmpregador, ATipoEvento, AChave, ADataInicial,
                                                           ADataFinal);
  }
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador, const std::string& ACPFTrabalhador,
                                                 vero::rtl::TDateTime ADataInicial,
                                                 vero::rtl::TDateTime ADataFinal) override {
    return fContainer.ConsultaIdentificadoresEventosTrabalhador(AIdEmpregador, ACPFTrabalhador, ADataInicial,
                                                                ADataFinal);
  }
  bool DownloadEventos(const std::string& AIdEmpregador, const std::string& AId,
                       const std::string& ANrRecibo) override {
    return fContainer.DownloadEventos(AIdEmpregador, AId, ANrRecibo);
  }

 private:
  // Must stay declared before fContainer: members are built in declaration order, and the
  // container is constructed on a reference to this adapter.
  TComponenteeSocialWS fComponente;
  ws::TWebServices fContainer;
};

}  // namespace

webservices::TWebServices& WebServicesDoComponente(TZarpeSocial& AeSocial) {
  TServicoseSocialComponente* atual = nullptr;
  try {
    // The cast gives null if the component holds another implementation of the interface; that one
    // is then replaced below, just as when none is held.
    atual = dynamic_cast<TServicoseSocialComponente*>(&AeSocial.WebServices());
  } catch (const EZarpeSocialException&) {
    // none handed over yet
  }
  if (atual != nullptr) return atual->Container();
  auto novo = std::make_unique<TServicoseSocialComponente>(AeSocial);
  // Taken before the move, which leaves novo null. The object itself stays where it is, so the
  // reference remains valid once the component owns it.
  webservices::TWebServices& ref = novo->Container();
  AeSocial.SetWebServices(std::move(novo));
  return ref;
}

// Null when the current reader is not the kind made here. The pointer leads into that reader,
// which EnvioLote's Clear replaces, so do not keep it across another send.
const retorno::TRetEnvioLote* RetEnvioLoteLido(TZarpeSocial& AeSocial) {
  const auto* leitor = dynamic_cast<const TLeitorEnvioLote*>(WebServicesDoComponente(AeSocial).EnvioLote->RetEnvioLote.get());
  return leitor == nullptr ? nullptr : &leitor->Lido();
}

// Same rule for the query: the next Consulta clears the call and replaces the reader behind this
// pointer.
const retorno::TRetConsultaLote* RetConsultaLoteLido(TZarpeSocial& AeSocial) {
  const auto* leitor =
      dynamic_cast<const TLeitorConsultaLote*>(WebServicesDoComponente(AeSocial).ConsultaLote->RetConsultaLote.get());
  return leitor == nullptr ? nullptr : &leitor->Lido();
}

}  // namespace vero::documents::esocial
