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
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "monitor/dfe/DFeRespostas.h"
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

}  // namespace

dm::TWebServices& TVozuObjetoMDFe::WS() const {
  auto* ws = fMDFe->TemWebServices() ? dynamic_cast<dm::TWebServices*>(&fMDFe->WebServices()) : nullptr;
  if (ws == nullptr) throw vero::rtl::Exception("Serviços do MDF-e não associados.");
  return *ws;
}

std::string TVozuObjetoMDFe::RespostaStatus() {
  auto& status = *WS().StatusServico;
  if (!status.Executar()) return "";
  TStatusServicoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(status);
  return registro.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaEnvio(const std::string& lote, bool sincrono) {
  auto& envio = *WS().Enviar;
  envio.Clear();
  envio.SetLote(lote);
  envio.Sincrono = sincrono;
  if (!envio.Executar()) envio.GerarErro(envio.Msg);
  auto& lista = fMDFe->Manifestos();
  TEnvioResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(envio, lista.Count() > 0 ? &lista.Items(0) : nullptr);
  return std::string(cCRLF) + envio.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaRetorno() {
  auto& ws = WS();
  auto& retorno = *ws.Retorno;
  retorno.SetRecibo(ws.Enviar->Recibo());
  retorno.Executar();
  dfe::TRetornoResposta registro("MDFe", GetTipoResposta(), cUTF8);
  if (retorno.MDFeRetorno)
    registro.Processar(*retorno.MDFeRetorno, vero::rtl::Trim(retorno.Recibo()), retorno.Msg, retorno.Protocolo,
                       retorno.ChaveMDFe);
  return std::string(cCRLF) + retorno.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaRecibo(const std::string& numero) {
  auto& recibo = *WS().Recibo;
  recibo.Recibo = numero;
  recibo.Executar();
  dfe::TReciboResposta registro("MDFe", GetTipoResposta(), cUTF8);
  if (recibo.RetConsReciDFe) registro.Processar(*recibo.RetConsReciDFe, recibo.Recibo);
  return recibo.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaConsulta(const std::string& chave, bool extrairEventos) {
  auto& consulta = *WS().Consulta_;
  consulta.ExtrairEventos = extrairEventos;
  consulta.SetMDFeChave(chave);
  consulta.Executar();
  TConsultaResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(consulta);
  return registro.Msg + cCRLF + registro.GerarTexto();
}

namespace {

const dm::TRetEventoMDFe& RetornoDoEvento(dm::TWebServices& ws) {
  static const dm::TRetEventoMDFe kVazio;
  return ws.EnvEvento_->EventoRetorno ? *ws.EnvEvento_->EventoRetorno : kVazio;
}

}  // namespace

std::string TVozuObjetoMDFe::RespostaCancelamento(int64_t lote) {
  auto& ws = WS();
  fMDFe->EnviarEvento(lote);
  TCancelamentoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(RetornoDoEvento(ws));
  return registro.XMotivo + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaEncerramento(int64_t lote) {
  auto& ws = WS();
  fMDFe->EnviarEvento(lote);
  const auto& ret = RetornoDoEvento(ws);
  TEncerramentoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(ret);
  const std::string motivo = ret.retEvento.Count() > 0 ? ret.retEvento.Items(0)->RetInfEvento.xMotivo : "";
  return motivo + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaEvento(int64_t lote) {
  auto& ws = WS();
  fMDFe->EnviarEvento(lote);
  TEventoResposta registro(GetTipoResposta(), cUTF8);
  registro.Processar(RetornoDoEvento(ws), lote);
  return std::string(cCRLF) + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaNaoEncerrados(const std::string& cnpjcpf) {
  auto& ws = WS();
  ws.ConsultaMDFeNaoEnc(cnpjcpf);
  auto& consulta = *ws.ConsMDFeNaoEnc;
  TNaoEncerradosResposta registro(GetTipoResposta(), cUTF8);
  if (consulta.RetConsMDFeNaoEnc) registro.Processar(*consulta.RetConsMDFeNaoEnc, cnpjcpf);
  return consulta.Msg + cCRLF + registro.GerarTexto();
}

std::string TVozuObjetoMDFe::RespostaDistribuicaoDFe(const std::string& cnpjcpf, const std::string& ultNSU,
                                                     const std::string& nsu) {
  auto& ws = WS();
  if (nsu.empty())
    fMDFe->DistribuicaoDFePorUltNSU(cnpjcpf, ultNSU);
  else
    fMDFe->DistribuicaoDFePorNSU(cnpjcpf, nsu);
  auto& d = *ws.DistribuicaoDFe_;
  vero::rtl::TStringList arquivos;
  for (const std::string& a : d.ListaArqs) arquivos.Add(a);
  dfe::TDistribuicaoDFeResposta registro(GetTipoResposta(), cUTF8);
  if (d.retDistDFeInt) registro.Processar(*d.retDistDFeInt, d.Msg, d.NomeArq, arquivos);
  return registro.GerarTexto();
}

void TVozuObjetoMDFe::RespostaItensMDFe(bool imprimir, const std::string& impressora, const std::string& preview,
                                        int copias, bool pdf, bool encerrado) {
  auto& lista = fMDFe->Manifestos();
  const auto& ret = WS().Retorno->MDFeRetorno;
  if (!ret) return;
  const bool mostrar = vero::rtl::StrToBoolDef(vero::rtl::Trim(preview), false);
  for (int i = 0; i < ret->ProtDFe.Count(); ++i) {
    const std::string id = "MDFe" + ret->ProtDFe.Items(i).chDFe;
    for (int j = 0; j < lista.Count(); ++j) {
      auto& doc = lista.Items(j);
      if (doc.MDFe().infMDFe.Id != id) continue;
      Cmd()->SetResposta(Cmd()->Resposta() + "\r\n[MDFe_Arq" + vero::rtl::IntToStr(doc.MDFe().ide.nMDF) +
                         "]\r\nArquivo=" + doc.NomeArq());
      DoConfiguraDAMDFe(pdf);
      PrepararDAMDFE(impressora, copias, mostrar, encerrado);
      if (pdf && doc.Confirmado()) {
        doc.ImprimirPDF();
        const std::string pasta = fMDFe->DAMDFE() != nullptr ? fMDFe->DAMDFE()->PathPDF() : std::string();
        Cmd()->SetResposta(Cmd()->Resposta() + "\r\nPDF=" + vero::rtl::IncludeTrailingPathDelimiter(pasta) +
                           vero::documents::ExtrairChaveAcesso(doc.MDFe().infMDFe.Id) + "-mdfe.pdf\r\n");
      }
      if (imprimir && doc.Confirmado()) ImprimirEntreGanchos(PreviewOuConfigurado(mostrar), [&doc] { doc.Imprimir(); });
      break;
    }
  }
}

}  // namespace vero::monitor::mdfe
