#include "monitor/mdfe/VozuObjetoMDFe.h"

#include <string>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/vkmdfeMDFeR.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "documents/core/vknConversao.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/RetEventoMDFe.h"
#include "monitor/mdfe/MDFeRespostas.h"
#include "monitor/mdfe/MetodoMDFe.h"

namespace vero::monitor::mdfe {

namespace dm = vero::documents::mdfe;

namespace {

// The family's own commands, in the order of their indices; the generic
// names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarmdfe", CriarMetodo<TMetodoValidarMDFe>},
    {"assinarmdfe", CriarMetodo<TMetodoAssinarMDFe>},
    {"consultarmdfe", CriarMetodo<TMetodoConsultarMDFe>},
    {"cancelarmdfe", CriarMetodo<TMetodoCancelarMDFe>},
    {"encerrarmdfe", CriarMetodo<TMetodoEncerrarMDFe>},
    {"consultamdfenaoenc", CriarMetodo<TMetodoConsultaMDFeNaoEnc>},
    {"imprimirdamdfe", CriarMetodo<TMetodoImprimirDaMDFe>},
    {"imprimirdamdfepdf", CriarMetodo<TMetodoImprimirDaMDFePDF>},
    {"imprimirevento", CriarMetodo<TMetodoImprimirEvento>},
    {"imprimireventopdf", CriarMetodo<TMetodoImprimirEventoPDF>},
    {"enviarmdfe", CriarMetodo<TMetodoEnviarMDFe>},
    {"criarmdfe", CriarMetodo<TMetodoCriarMDFe>},
    {"criarenviarmdfe", CriarMetodo<TMetodoCriarEnviarMDFe>},
    {"adicionarmdfe", CriarMetodo<TMetodoAdicionarMDFe>},
    {"enviarlotemdfe", CriarMetodo<TMetodoEnviarLoteMDFe>},
    {"recibomdfe", CriarMetodo<TMetodoReciboMDFe>},
    {"inutilizarmdfe", CriarMetodo<TMetodoInutilizarMDFe>},
    {"consultacadastro", CriarMetodo<TMetodoConsultaCadastro>},
    {"enviaremail", CriarMetodo<TMetodoEnviarEmail>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"lermdfe", CriarMetodo<TMetodoLerMDFe>},
    {"mdfetotxt", CriarMetodo<TMetodoMDFeToTxt>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"versao", CriarMetodo<TMetodoVersao>},
    {"settipoimpressao", CriarMetodo<TMetodoSetTipoImpressao>},
    {"enviarevento", CriarMetodo<TMetodoEnviarEvento>},
    {"distribuicaodfeporchavemdfe", CriarMetodo<TMetodoDistribuicaoDFePorChaveMDFe>},
    {"distribuicaodfeporultnsu", CriarMetodo<TMetodoDistribuicaoDFePorUltNSU>},
    {"distribuicaodfepornsu", CriarMetodo<TMetodoDistribuicaoDFePorNSU>},
    {"getpathmdfe", CriarMetodo<TMetodoGetPathMDFe>},
    {"getpathcan", CriarMetodo<TMetodoGetPathCan>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"enviaremailevento", CriarMetodo<TMetodoEnviaremailEvento>},
};
static_assert(std::size(kMetodos) == 39);

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
};

}  // namespace

TVozuObjetoMDFe::TVozuObjetoMDFe(TMonitorConfig* config, dm::TVozuMDFe& mdfe)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fMDFe(&mdfe) {}

std::string PastaDoPrograma() { return vero::rtl::IncludeTrailingPathDelimiter(vero::foundation::ApplicationPath()); }

void PrepararPastaLogs(dm::TVozuMDFe& mdfe) {
  if (mdfe.Configuracoes().Geral().Salvar()) return;
  const std::string logs = PastaDoPrograma() + "Logs";
  vero::rtl::ForceDirectories(logs);
  mdfe.Configuracoes().Arquivos().SetPathSalvar(logs);
}

std::string ConverterEscapesHex(const std::string& texto) { return vero::foundation::StringToBinaryString(texto); }

std::string TVozuObjetoMDFe::GerarIniMDFe(const std::string& arquivoOuXml) {
  auto& lista = fMDFe->Manifestos();
  lista.Clear();
  if (vero::foundation::FilesExists(arquivoOuXml)) {
    lista.LoadFromFile(arquivoOuXml, false);
  } else {
    auto& doc = lista.Add();
    const std::string xml = ConverterEscapesHex(arquivoOuXml);
    // The older reading goes into a model of its own: the current reading
    // appends to the lists, which would hold every entry twice.
    dm::TMDFe rascunho;
    dm::TMDFeR antigo(rascunho);
    antigo.Leitor().SetArquivo(xml);
    antigo.LerXml();
    doc.LerXML(xml);
    lista.GerarMDFe();
  }
  if (lista.Count() == 0) return "";
  vero::rtl::TStringList linhas;
  linhas.SetText(lista.GerarIni());
  std::string texto;
  for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + "\r\n";
  return texto;
}

void TVozuObjetoMDFe::PrepararDAMDFE(const std::string& impressora, int copias, bool preview, bool encerrado) const {
  auto* damdfe = fMDFe->DAMDFE();
  if (damdfe == nullptr) return;
  if (!impressora.empty()) damdfe->SetImpressora(impressora);
  if (copias > 0) damdfe->SetNumCopias(copias);
  if (preview) damdfe->SetMostraPreview(true);
  damdfe->Encerrado = encerrado;
}

void TVozuObjetoMDFe::ImprimirEntreGanchos(bool mostrarPreview, const std::function<void()>& imprimir) const {
  DoAntesDeImprimir(mostrarPreview);
  try {
    imprimir();
  } catch (...) {
    DoDepoisDeImprimir();
    throw;
  }
  DoDepoisDeImprimir();
}

bool TVozuObjetoMDFe::PreviewOuConfigurado(bool preview) const {
  return preview || (Config() != nullptr && Config()->DFe.DANFE.MostrarPreview);
}

void TVozuObjetoMDFe::RespostaImpressao(const std::string& impressora, const std::string& preview, int copias,
                                        bool pdf, bool encerrado) {
  auto& lista = fMDFe->Manifestos();
  if (lista.Count() == 0 || !lista.Items(0).Confirmado()) return;
  auto& doc = lista.Items(0);
  const bool mostrar = vero::rtl::StrToBoolDef(vero::rtl::Trim(preview), false);
  DoConfiguraDAMDFe(pdf);
  PrepararDAMDFE(impressora, copias, mostrar, encerrado);
  if (pdf) {
    doc.ImprimirPDF();
    const std::string pasta = fMDFe->DAMDFE() != nullptr ? fMDFe->DAMDFE()->PathPDF() : std::string();
    Cmd()->SetResposta(Cmd()->Resposta() + "\r\nPDF=" + vero::rtl::IncludeTrailingPathDelimiter(pasta) +
                       vero::documents::ExtrairChaveAcesso(doc.MDFe().infMDFe.Id) + "-mdfe.pdf\r\n");
  }
  ImprimirEntreGanchos(PreviewOuConfigurado(mostrar), [&doc] { doc.Imprimir(); });
}

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr auto cUTF8 = TVozuLibCodificacao::codUTF8;

// A service the component's services seam does not reach yet.
[[noreturn]] void ServicoIndisponivel(const std::string& servico) {
  throw vero::rtl::Exception("Serviço " + servico + " do MDF-e não disponível.");
}

// What the seam leaves of a send or a query: the manifest's merged
// protocol read as the situation answer.
void SituacaoDoManifesto(dm::TRetConsSitMDFe& ret, dm::TManifesto* m, const std::string& protocolo) {
  if (m != nullptr) {
    const auto& p = m->MDFe().procMDFe;
    ret.tpAmb = p.tpAmb;
    ret.verAplic = p.verAplic;
    ret.cStat = p.cStat;
    ret.xMotivo = p.xMotivo;
    ret.chMDFe = p.chDFe;
    ret.protMDFe().dhRecbto = p.dhRecbto;
    ret.protMDFe().digVal = p.digVal;
    ret.protMDFe().nProt = p.nProt;
  }
  if (!protocolo.empty()) ret.protMDFe().nProt = protocolo;
}

// The answered events as the event request holds them after the send.
void RetornoDoEvento(dm::TVozuMDFe& mdfe, dm::TRetEventoMDFe& ret) {
  auto& eventos = mdfe.EventoMDFe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) ret.retEvento.New()->RetInfEvento = eventos.Items(i)->RetInfEvento;
  if (ret.retEvento.Count() > 0) {
    const auto& r = ret.retEvento.Items(0)->RetInfEvento;
    ret.tpAmb = r.tpAmb;
    ret.cStat = r.cStat;
    ret.xMotivo = r.xMotivo;
  }
}

}  // namespace

std::string TVozuObjetoMDFe::RespostaStatus() { ServicoIndisponivel("StatusServico"); }

std::string TVozuObjetoMDFe::RespostaRetorno() { ServicoIndisponivel("RetRecepcao"); }

std::string TVozuObjetoMDFe::RespostaRecibo(const std::string&) { ServicoIndisponivel("Recibo"); }

std::string TVozuObjetoMDFe::RespostaNaoEncerrados(const std::string&) { ServicoIndisponivel("ConsultaMDFeNaoEnc"); }

std::string TVozuObjetoMDFe::RespostaDistribuicaoDFe(const std::string&, const std::string&, const std::string&) {
  ServicoIndisponivel("DistribuicaoDFe");
}

std::string TVozuObjetoMDFe::RespostaEnvio(const std::string& lote, bool sincrono) {
  auto& servicos = fMDFe->WebServices();
  servicos.LimparEnvio();
  if (!servicos.Envia(lote, sincrono)) throw vero::rtl::Exception(servicos.Msg());
  auto& lista = fMDFe->Manifestos();
  dm::TManifesto* primeiro = lista.Count() > 0 ? &lista.Items(0) : nullptr;
  dm::TRetConsSitMDFe ret;
  SituacaoDoManifesto(ret, primeiro, "");
  TEnvioResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret, servicos.Msg(), "", 0, sincrono, primeiro);
  return std::string(cCRLF) + servicos.Msg() + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaConsulta(const std::string& chave, bool extrairEventos) {
  auto& servicos = fMDFe->WebServices();
  if (!servicos.Consulta(chave, extrairEventos)) throw vero::rtl::Exception(servicos.Msg());
  auto& lista = fMDFe->Manifestos();
  dm::TRetConsSitMDFe ret;
  SituacaoDoManifesto(ret, lista.Count() > 0 ? &lista.Items(0) : nullptr, servicos.ProtocoloConsulta());
  TConsultaResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret, vero::documents::ExtrairChaveAcesso(chave), servicos.Msg());
  return registro.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaCancelamento(int64_t lote) {
  fMDFe->EnviarEvento(lote);
  dm::TRetEventoMDFe ret;
  RetornoDoEvento(*fMDFe, ret);
  TCancelamentoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret);
  return registro.XMotivo + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaEncerramento(int64_t lote) {
  fMDFe->EnviarEvento(lote);
  dm::TRetEventoMDFe ret;
  RetornoDoEvento(*fMDFe, ret);
  TEncerramentoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret);
  const std::string motivo = ret.retEvento.Count() > 0 ? ret.retEvento.Items(0)->RetInfEvento.xMotivo : "";
  return motivo + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaEvento(int64_t lote) {
  fMDFe->EnviarEvento(lote);
  dm::TRetEventoMDFe ret;
  RetornoDoEvento(*fMDFe, ret);
  TEventoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret, lote);
  return std::string(cCRLF) + registro.GerarTexto();
}

void TVozuObjetoMDFe::RespostaItensMDFe(bool, const std::string&, const std::string&, int, bool, bool) {
  // Reached only after a lot result, which the seam does not give yet.
  ServicoIndisponivel("RetRecepcao");
}

}  // namespace vero::monitor::mdfe
