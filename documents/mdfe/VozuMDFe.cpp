#include "documents/mdfe/VozuMDFe.h"

#include <cstdio>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/StatusDFe.h"
#include "documents/mdfe/EstruturaMDFe.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

namespace mc = vkmdfeConversaoMDFe;

std::string TextoVersao(double AVersao) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", AVersao);
  return buf;
}

std::string Digitos(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

// Owned objects are made and freed in one order: manifests, event,
// services.
TVozuMDFe::TVozuMDFe(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  fManifestos = std::make_unique<TManifestos>(this);
  fEventoMDFe = std::make_unique<TEventoMDFe>();
}

TVozuMDFe::~TVozuMDFe() {
  if (fDAMDFE != nullptr) SetDAMDFE(nullptr);
  fManifestos.reset();
  fEventoMDFe.reset();
  fWebServices.reset();
}

std::unique_ptr<TConfiguracoes> TVozuMDFe::CreateConfiguracoes() { return std::make_unique<TConfiguracoesMDFe>(this); }

IMDFeServicos& TVozuMDFe::WebServices() {
  if (fWebServices == nullptr) throw EVozuMDFeException("Serviços do MDF-e não associados.");
  return *fWebServices;
}

void TVozuMDFe::SetDAMDFE(TVozuMDFeDAMDFeClass* AValue) {
  if (AValue == fDAMDFE) return;
  TVozuMDFeDAMDFeClass* antigo = fDAMDFE;
  if (antigo != nullptr) antigo->RemoveFreeNotification(this);
  fDAMDFE = AValue;
  if (antigo != nullptr && antigo->VozuMDFe() != nullptr) antigo->SetVozuMDFe(nullptr);
  if (AValue != nullptr) {
    AValue->FreeNotification(this);
    AValue->SetVozuMDFe(this);
  }
}

// A report being freed has lost its class by the time the notice comes, so
// the linked one is also recognised by its address.
void TVozuMDFe::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFe::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fDAMDFE != nullptr &&
      (AComponent == fDAMDFE || dynamic_cast<TVozuMDFeDAMDFeClass*>(AComponent) != nullptr))
    fDAMDFE = nullptr;
}

void TVozuMDFe::SetStatus(TStatusMDFe AValue) {
  if (AValue == fStatus) return;
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

std::string TVozuMDFe::ObterNomeModeloDFe() { return "MDFe"; }

std::string TVozuMDFe::ObterNameSpaceURI() { return cMDFeNameSpace; }

std::string TVozuMDFe::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOutMDFe layout = mc::ServicoToLayOutMDFe(ok, ANomeServico);
  return mc::SchemaMDFeToStr(mc::LayOutMDFeToSchema(layout));
}

void TVozuMDFe::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                            const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                            const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                            const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  ComStatus(*this, TStatusMDFe::stMDFeEmail, TStatusMDFe::stMDFeOcioso,
            [&] {
              TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
            });
}

// ---- service parameters and schema files ----

void TVozuMDFe::LerServicoDeParams(TLayOutMDFe ALayOut, double& AVersao, std::string& AURL) {
  AVersao = mc::VersaoMDFeToDbl(Configuracoes().Geral().VersaoDF());
  AURL.clear();
  ObterParamsServico(ObterNomeModeloDFe(), Configuracoes().WebServices().UF(),
                     Configuracoes().WebServices().Ambiente() == TVozuTipoAmbiente::taHomologacao,
                     mc::LayOutMDFeToServico(ALayOut), AVersao, AURL);
}

std::string TVozuMDFe::LerVersaoDeParams(TLayOutMDFe ALayOut) {
  const double versao = ObterVersaoServico(
      ObterNomeModeloDFe(), Configuracoes().WebServices().UF(),
      Configuracoes().WebServices().Ambiente() == TVozuTipoAmbiente::taHomologacao, mc::LayOutMDFeToServico(ALayOut),
      mc::VersaoMDFeToDbl(Configuracoes().Geral().VersaoDF()));
  return TextoVersao(versao);
}

std::string TVozuMDFe::GerarNomeArqSchema(TLayOutMDFe ALayOut, double AVersao) {
  const std::string nome = ObterNomeSchema(mc::LayOutMDFeToServico(ALayOut));
  if (nome.empty()) return {};
  std::string arquivo;
  ObterArquivoSchema(nome, AVersao, arquivo);
  return arquivo;
}

// The group is the first element inside infModal, by its local name, so
// that a start tag with attributes (a namespace declaration of its own, as
// in the documents the authorities hand out) still picks its schema. A text
// that does not parse is searched for the bare start tags.
TSchemaMDFe TVozuMDFe::IdentificarSchemaModal(const std::string& AXML) {
  static constexpr struct {
    const char* tag;
    TSchemaMDFe schema;
  } kModais[] = {
      {"rodo", TSchemaMDFe::schmdfeModalRodoviario},
      {"aereo", TSchemaMDFe::schmdfeModalAereo},
      {"aquav", TSchemaMDFe::schmdfeModalAquaviario},
      {"ferrov", TSchemaMDFe::schmdfeModalFerroviario},
  };
  const TGrupoModalMDFe grupo = LerGrupoModalMDFe(AXML);
  if (grupo.xmlValido) {
    for (const auto& m : kModais)
      if (grupo.tag == m.tag) return m.schema;
    return TSchemaMDFe::schErro;
  }
  const std::string modal = vero::rtl::Trim(vero::foundation::RetornarConteudoEntre(AXML, "<infModal", "</infModal>"));
  for (const auto& m : kModais)
    if (modal.find("<" + std::string(m.tag) + ">") != std::string::npos) return m.schema;
  return TSchemaMDFe::schErro;
}

std::string TVozuMDFe::GerarNomeArqSchemaModal(const std::string& AXML, double AVersao) {
  return GerarNomeArqSchemaEvento(IdentificarSchemaModal(AXML), AVersao);
}

std::string TVozuMDFe::GerarNomeArqSchemaEvento(TSchemaMDFe ASchema, double AVersao) {
  if (AVersao == 0) return {};
  return vero::rtl::IncludeTrailingPathDelimiter(Configuracoes().Arquivos().PathSchemas()) +
         mc::SchemaMDFeToStr(ASchema) + "_v" + TextoVersao(AVersao) + ".xsd";
}

// ---- QR code ----

std::string TVozuMDFe::ObterURLQRCode(const TMDFe& AMDFe) {
  const bool homologacao = AMDFe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao;
  std::string url =
      ObterURLServico("MDFe", vero::foundation::CodigoUFparaUF(AMDFe.ide.cUF), homologacao, "URL-QRCode", 0);
  if (url.find('?') == std::string::npos) url += "?";
  const std::string chave = Digitos(AMDFe.infMDFe.Id);
  std::string parametros = "chMDFe=" + chave + "&tpAmb=" + (homologacao ? "2" : "1");
  if (AMDFe.ide.tpEmis == TVozuTipoEmissao::teContingencia) {
    SSL().CarregarCertificadoSeNecessario();
    parametros += "&sign=" + SSL().CalcularHash(chave, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
  }
  return url + parametros;
}

// ---- operations ----

bool TVozuMDFe::Enviar(const std::string& ALote, bool Imprimir, bool ASincrono) {
  IMDFeServicos& servicos = WebServices();
  servicos.LimparEnvio();
  const int n = fManifestos->Count();
  if (n <= 0) GerarErro("ERRO: Nenhum MDF-e adicionado ao Lote");
  if (n > 1)
    GerarErro("ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: " +
              std::to_string(n));
  fManifestos->Assinar();
  fManifestos->Validar();
  const bool resultado = servicos.Envia(ALote, ASincrono);
  if (Imprimir && fDAMDFE != nullptr)
    for (int i = 0; i < fManifestos->Count(); ++i)
      if (cStatConfirmado(fManifestos->Items(i).MDFe().procMDFe.cStat)) fManifestos->Items(i).Imprimir();
  return resultado;
}

// A query the authority refused is reported with its message, as the event
// sending does, so the caller never takes a failed query for a success.
bool TVozuMDFe::Consultar(const std::string& AChave, bool AExtrairEventos) {
  if (fManifestos->Count() <= 0 && AChave.empty()) GerarErro("ERRO: Nenhum MDF-e ou Chave Informada!");
  IMDFeServicos& servicos = WebServices();
  if (!AChave.empty()) {
    fManifestos->Clear();
    if (!servicos.Consulta(AChave, AExtrairEventos)) GerarErro(servicos.Msg());
    return true;
  }
  for (int i = 0; i < fManifestos->Count(); ++i)
    if (!servicos.Consulta(fManifestos->Items(i).NumID(), AExtrairEventos)) GerarErro(servicos.Msg());
  return true;
}

bool TVozuMDFe::EnviarEvento(int64_t AidLote) {
  TInfEventoCollection& eventos = fEventoMDFe->Evento;
  if (eventos.Count() <= 0) GerarErro("ERRO: Nenhum Evento adicionado ao Lote");
  if (eventos.Count() > 1)
    GerarErro("ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: " +
              std::to_string(eventos.Count()));
  IMDFeServicos& servicos = WebServices();
  fEventoMDFe->idLote = AidLote;
  for (int i = 0; i < eventos.Count(); ++i) {
    TInfEvento& ev = eventos.Items(i)->InfEvento;
    if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
    ev.tpAmb = Configuracoes().WebServices().Ambiente();
    if (fManifestos->Count() <= 0) continue;
    const std::string chave = Digitos(ev.chMDFe);
    TManifesto* manifesto = nullptr;
    if (chave.empty()) {
      manifesto = &fManifestos->Items(0);
    } else {
      for (int j = 0; j < fManifestos->Count() && manifesto == nullptr; ++j)
        if (fManifestos->Items(j).NumID() == chave) manifesto = &fManifestos->Items(j);
      // A handled error leaves the event with its own fields.
      if (manifesto == nullptr) GerarErro("Não existe MDFe com a chave [" + chave + "] carregado");
    }
    if (manifesto == nullptr) continue;
    if (vero::rtl::Trim(ev.CNPJCPF).empty()) ev.CNPJCPF = manifesto->MDFe().emit.CNPJCPF;
    if (ev.chMDFe.empty()) ev.chMDFe = manifesto->NumID();
    if (ev.tpEvento == TVozuTipoEvento::teCancelamento && vero::rtl::Trim(ev.detEvento.nProt).empty()) {
      ev.detEvento.nProt = manifesto->MDFe().procMDFe.nProt;
      if (ev.detEvento.nProt.empty()) {
        if (!servicos.Consulta(ev.chMDFe, false)) GerarErro(servicos.Msg());
        ev.detEvento.nProt = servicos.ProtocoloConsulta();
      }
    }
  }
  const bool resultado = servicos.EnvEvento(AidLote);
  if (!resultado) GerarErro(servicos.Msg());
  return resultado;
}

bool TVozuMDFe::DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                                const std::string& AchMDFe) {
  IMDFeServicos& servicos = WebServices();
  const bool resultado = servicos.DistribuicaoDFe(ACNPJCPF, AultNSU, ANSU, AchMDFe);
  if (!resultado) GerarErro(servicos.Msg());
  return resultado;
}

bool TVozuMDFe::DistribuicaoDFePorUltNSU(const std::string& ACNPJCPF, const std::string& AultNSU) {
  return DistribuicaoDFe(ACNPJCPF, AultNSU, "", "");
}

bool TVozuMDFe::DistribuicaoDFePorNSU(const std::string& ACNPJCPF, const std::string& ANSU) {
  return DistribuicaoDFe(ACNPJCPF, "", ANSU, "");
}

bool TVozuMDFe::DistribuicaoDFePorChaveMDFe(const std::string&, const std::string&) {
  GerarErro("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
  return false;
}

TVozuMDFeDAMDFeClass& TVozuMDFe::DAMDFEAssociado() {
  if (fDAMDFE == nullptr) throw EVozuMDFeException("Componente DAMDFE não associado.");
  return *fDAMDFE;
}

void TVozuMDFe::ImprimirEvento() { DAMDFEAssociado().ImprimirEVENTO(nullptr); }
void TVozuMDFe::ImprimirEventoPDF() { DAMDFEAssociado().ImprimirEVENTOPDF(nullptr); }

}  // namespace vero::documents::mdfe
