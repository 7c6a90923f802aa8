// The 31 commands of the BPE family.

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/bpe/MetodoBPe.h"
#include "monitor/command/SecoesIni.h"

namespace vero::monitor::bpe {

namespace db = vero::documents::bpe;
namespace conv = vero::documents::vknConversao;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;
using vero::rtl::Exception;
using vero::rtl::TStringList;

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr int cUltimoTipoEvento = static_cast<int>(TVozuTipoEvento::teCancVinculoPgto);

void CarregarBilhete(TBPeDoMonitor& bpe, const std::string& parametro) {
  bpe.Bilhetes().Clear();
  TVozuCarregarBPe carregar(bpe, parametro);
}

void CarregarEvento(TBPeDoMonitor& bpe, const std::string& parametro) {
  bpe.EventoBPe().Evento.Clear();
  TVozuCarregarBPeEvento carregar(bpe, parametro);
}

// With saving off, "Logs" under the program's folder becomes the saving
// folder, and stays so.
void PastaLogs(TBPeDoMonitor& bpe) {
  auto& arquivos = bpe.Configuracoes().Arquivos();
  if (arquivos.Salvar()) return;
  const std::string logs = vero::rtl::IncludeTrailingPathDelimiter(vero::foundation::ApplicationPath()) + "Logs";
  vero::rtl::ForceDirectories(logs);
  arquivos.SetPathSalvar(logs);
}

void Lista(const std::string& texto, TStringList& lista) {
  if (texto.empty()) return;
  std::string linhas = texto;
  for (char& c : linhas)
    if (c == ';') c = '\n';
  lista.SetText(linhas);
}

template <typename F>
void Enviando(F&& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro ao enviar email") + cCRLF + e.what());
  }
}

// The steps criarbpe and criarenviarbpe share: the file name, with the
// alerts when there are any.
std::string Criar(TBPeDoMonitor& bpe, const std::string& ini, bool assinar) {
  auto& lista = bpe.Bilhetes();
  lista.Clear();
  ExigirSecaoIni(ini, {"ide", "infBPe", "emit", "comp", "agencia", "infPassagem", "infViagem*", "infValorBPe"},
                 "do BP-e");
  lista.CarregarIni(ini);
  PastaLogs(bpe);
  lista.GerarXML();
  const std::string alertas = lista.Items(0).Alertas();
  if (assinar) {
    lista.Assinar();
    lista.Validar();
  }
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(bpe.Configuracoes().Arquivos().PathSalvar()) +
                              vero::documents::ExtrairChaveAcesso(lista.Items(0).BPe().infBPe.Id) + "-bpe.xml";
  lista.SalvarXML(arquivo);
  if (!vero::rtl::FileExists(arquivo)) throw Exception("Não foi possível criar o arquivo " + arquivo);
  return alertas.empty() ? arquivo : arquivo + cCRLF + "Alertas:" + alertas;
}

void Enviar(TVozuObjetoBPe& dono, int lote) {
  auto& envio = *dono.BPe().WS().Enviar;
  envio.Clear();
  envio.Lote = lote == 0 ? std::string("1") : vero::rtl::IntToStr(lote);
  envio.Executar();
  dono.ResponderEnvio();
}

db::dabpe::TZazoZUzERUDaREZUVU& Relatorio(TBPeDoMonitor& bpe) {
  if (bpe.DABPE() == nullptr) throw Exception("Componente DABPE não associado.");
  return bpe.DABPEESCPOS();
}

}  // namespace

TMonitorConfig& TMetodoBPe::Config() const {
  if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  return *Dono().Config();
}

std::string TMetodoBPe::PathSalvar() const {
  return vero::rtl::IncludeTrailingPathDelimiter(BPe().Configuracoes().Arquivos().PathSalvar());
}

void TMetodoStatusServico::Execute() {
  if (BPe().WS().StatusServico->Executar()) Dono().ResponderStatus();
}

void TMetodoValidarBPe::Execute() {
  CarregarBilhete(BPe(), Param(0));
  BPe().Bilhetes().Validar();
}

void TMetodoAssinarBPe::Execute() {
  CarregarBilhete(BPe(), Param(0));
  PastaLogs(BPe());
  auto& arquivos = BPe().Configuracoes().Arquivos();
  const bool salvar = arquivos.Salvar();
  arquivos.SetSalvar(true);
  try {
    BPe().Bilhetes().Assinar();
  } catch (...) {
    arquivos.SetSalvar(salvar);
    throw;
  }
  arquivos.SetSalvar(salvar);
  auto& primeiro = BPe().Bilhetes().Items(0);
  if (!primeiro.NomeArquivo().empty()) {
    Responder(primeiro.NomeArquivo());
    return;
  }
  std::string id = primeiro.BPe().infBPe.Id;
  const std::string maiusculo = vero::rtl::UpperCase(id);
  const auto pos = maiusculo.find("BPE");
  if (pos != std::string::npos) id.erase(pos, 3);
  Responder(PathSalvar() + id + "-bpe.xml");
}

void TMetodoConsultarBPe::Execute() {
  BPe().Bilhetes().Clear();
  TVozuCarregarBPe carregar(BPe(), Param(0), false);
  auto& consulta = *BPe().WS().Consulta;
  consulta.ExtrairEventos = ParamBool(1);
  std::string chave;
  if (BPe().Bilhetes().Count() > 0)
    chave = BPe().Bilhetes().Items(0).ChaveAcesso();
  else if (vero::documents::vknUtil::ChaveAcessoValida(Param(0)))
    chave = Param(0);
  else
    throw Exception("Parâmetro inválido. Chave do BPe inválida ou arquivo não encontrado.");
  consulta.SetBPeChave(chave);
  consulta.Executar();
  Dono().ResponderConsulta();
}

void TMetodoCancelarBPe::Execute() {
  const std::string chave = Param(0);
  if (!vero::documents::vknUtil::ChaveAcessoValida(chave)) throw Exception("Chave " + chave + " inválida.");
  auto& consulta = *BPe().WS().Consulta;
  consulta.SetBPeChave(chave);
  consulta.Executar();
  const std::string consultada = consulta.BPeChave();
  auto& eventos = BPe().EventoBPe().Evento;
  eventos.Clear();
  auto& ev = eventos.New()->InfEvento;
  ev.CNPJ = Param(2);
  if (vero::rtl::Trim(ev.CNPJ).empty())
    ev.CNPJ = consultada.substr(6, 14);
  else if (!vero::documents::vknUtil::CNPJouCPFValido(ev.CNPJ))
    throw Exception("CNPJ/CPF " + ev.CNPJ + " inválido.");
  ev.cOrgao = vero::rtl::StrToIntDef(consultada.substr(0, 2), 0);
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.chBPe = consultada;
  ev.detEvento.nProt = consulta.Protocolo;
  ev.detEvento.xJust = Param(1);
  BPe().EnviarEvento(ParamInt(3, 1));
  Dono().ResponderCancelamento();
}

void TMetodoImprimirDaBPe::Execute() {
  CarregarBilhete(BPe(), Param(0));
  auto& dabpe = Relatorio(BPe());
  if (!Param(1).empty()) dabpe.SetImpressora(Param(1));
  const int copias = ParamInt(2, 0);
  if (copias > 0) dabpe.SetNumCopias(copias);
  if (!Param(3).empty()) dabpe.Protocolo = Param(3);
  dabpe.Cancelada = ParamBool(4);
  BPe().Bilhetes().Imprimir();
  Responder("DABPe Impresso com sucesso");
}

void TMetodoImprimirEvento::Execute() {
  CarregarEvento(BPe(), Param(0));
  CarregarBilhete(BPe(), Param(1));
  auto& dabpe = Relatorio(BPe());
  if (!Param(2).empty()) dabpe.SetImpressora(Param(2));
  const int copias = ParamInt(3, 0);
  if (copias > 0) dabpe.SetNumCopias(copias);
  BPe().ImprimirEvento();
  Responder("Evento Impresso com sucesso");
}

void TMetodoEnviarBPe::Execute() {
  CarregarBilhete(BPe(), Param(0));
  auto& lista = BPe().Bilhetes();
  lista.GerarXML();
  if (ParamBool(2)) lista.Assinar();
  lista.Validar();
  Enviar(Dono(), ParamInt(1, 0));
  Dono().ImprimirAposEnvio(ParamBool(3), Param(4), 0);
}

void TMetodoCriarBPe::Execute() {
  std::string resposta = Criar(BPe(), Param(0), ParamBool(2));
  if (ParamBool(1)) {
    const std::string arquivo = resposta.substr(0, resposta.find(cCRLF));
    resposta += cCRLF + vero::foundation::CarregarArquivo(arquivo);
  }
  Responder(resposta);
}

void TMetodoCriarEnviarBPe::Execute() {
  Responder(Criar(BPe(), Param(0), true));
  Enviar(Dono(), ParamInt(1, 0));
  Dono().ImprimirAposEnvio(ParamBool(2), Param(3), ParamInt(4, 0));
}

void TMetodoEnviarEmail::Execute() {
  CarregarBilhete(BPe(), Param(1));
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(vero::foundation::StringToBinaryString(config.Email.MensagemBPe));
  const std::string assunto = Param(2).empty() ? config.Email.AssuntoBPe : Param(2);
  Lista(Param(3), copias);
  Lista(Param(4), anexos);
  Lista(Param(5), responderA);
  Enviando([&] {
    BPe().Bilhetes().Items(0).EnviarEmail(Param(0), assunto, &corpo, false, &copias, &anexos, &responderA, true,
                                          nullptr);
  });
  Responder("Email enviado com sucesso");
}

void TMetodoSetAmbiente::Execute() {
  const int ambiente = ParamInt(0, 2);
  if (ambiente < 1 || ambiente > 2) throw Exception("Ambiente Inválido: " + vero::rtl::IntToStr(ambiente));
  Config().DFe.WebService.Ambiente = ambiente - 1;
  Config().SalvarArquivo();
}

void TMetodoSetformaEmissao::Execute() {
  const std::string codigo = vero::rtl::IntToStr(ParamInt(0, 1));
  bool ok = false;
  const auto forma = conv::StrToTpEmis(ok, codigo);
  if (!ok) throw Exception("Forma de Emissão Inválida: " + codigo);
  Config().DFe.WebService.FormaEmissaoBPe = vero::rtl::StrToInt(conv::TpEmisToStr(forma)) - 1;
  Config().SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  bool ok = false;
  const auto versao = vero::documents::DedoVAdConversao::StrToVersaoBPe(ok, Param(0));
  if (!ok) throw Exception("Versao Inválida: " + Param(0));
  Config().DFe.WebService.VersaoBPe = vero::documents::DedoVAdConversao::VersaoBPeToStr(versao);
  Config().SalvarArquivo();
}

void TMetodoLerBPe::Execute() { Responder(Dono().XMLParaIni(Param(0))); }

void TMetodoFileExists::Execute() {
  if (!vero::rtl::FileExists(Param(0)))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(Param(0)) + " não encontrado");
}

void TMetodoCertificadoDataVencimento::Execute() { Responder(vero::rtl::DateToStr(BPe().SSL().CertDataVenc())); }

void TMetodoVersao::Execute() { Responder(VERO_VERSAO); }

void TMetodoCNPJCertificado::Execute() { Responder(BPe().SSL().CertCNPJ()); }

void TMetodoGetPathBPe::Execute() { Responder(BPe().Configuracoes().Arquivos().GetPathBPe(0, "", "")); }

void TMetodoGetPathEvento::Execute() {
  const int ordinal = vero::rtl::StrToInt(vero::rtl::Trim(Param(0)));
  // Only the event types this system knows have a folder.
  if (ordinal < 0 || ordinal > cUltimoTipoEvento) throw Exception("Tipo de evento inválido: " + Param(0));
  Responder(BPe().Configuracoes().Arquivos().GetPathEvento(static_cast<TVozuTipoEvento>(ordinal), "", "", 0));
}

void TMetodoEnviarEvento::Execute() {
  BPe().EventoBPe().Evento.Clear();
  BPe().CarregadorEventos().LerTextoIni(Param(0));
  BPe().EnviarEvento(BPe().EventoBPe().idLote);
  Dono().ResponderEvento();
}

void TMetodoXMLEnviarEvento::Execute() {
  CarregarEvento(BPe(), Param(0));
  BPe().EnviarEvento(BPe().EventoBPe().idLote);
  Dono().ResponderEvento();
}

void TMetodoDistribuicaoDFePorChaveBPe::Execute() { Dono().ResponderServicoIndisponivel(); }
void TMetodoDistribuicaoDFePorNSU::Execute() { Dono().ResponderServicoIndisponivel(); }
void TMetodoDistribuicaoDFePorUltNSU::Execute() { Dono().ResponderServicoIndisponivel(); }

void TMetodoEnviaremailEvento::Execute() {
  BPe().EventoBPe().Evento.Clear();
  BPe().Bilhetes().Clear();
  TVozuCarregarBPeEvento carregarEvento(BPe(), Param(1));
  if (!Param(2).empty()) TVozuCarregarBPe carregar(BPe(), Param(2));
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(vero::foundation::StringToBinaryString(config.Email.MensagemBPe));
  const std::string assunto = Param(3).empty() ? config.Email.AssuntoBPe : Param(3);
  Lista(Param(4), copias);
  Lista(Param(5), anexos);
  Lista(Param(6), responderA);
  if (Param(1).find('<') != std::string::npos) {
    auto& evento = *BPe().EventoBPe().Evento.Items(0);
    const TVozuTipoEvento tipo = evento.InfEvento.tpEvento;
    const std::string arquivo =
        vero::rtl::IncludeTrailingPathDelimiter(BPe().Configuracoes().Arquivos().GetPathEvento(tipo, "", "", 0)) +
        BPe().EventoBPe().ObterNomeArquivo(tipo);
    vero::foundation::SalvarTextoArquivo(arquivo, evento.RetInfEvento.XML, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(Param(1));
  }
  Enviando([&] {
    BPe().EnviarEmail(Param(0), assunto, &corpo, &copias, &anexos, nullptr, "", &responderA, nullptr);
  });
  Responder("Email enviado com sucesso");
}

void TMetodoValidarRegrasNegocios::Execute() {
  CarregarBilhete(BPe(), Param(0));
  std::string erros;
  if (!BPe().Bilhetes().ValidarRegrasNegocios(erros)) throw Exception(erros);
}

void TMetodoGeraChave::Execute() {
  fUF = vero::rtl::StrToInt(vero::rtl::Trim(Param(0)));
  fCodigo = vero::rtl::StrToInt(vero::rtl::Trim(Param(1)));
  fModelo = vero::rtl::StrToInt(vero::rtl::Trim(Param(2)));
  fSerie = vero::rtl::StrToInt(vero::rtl::Trim(Param(3)));
  fNumero = vero::rtl::StrToInt(vero::rtl::Trim(Param(4)));
  fTpEmissao = vero::rtl::StrToInt(vero::rtl::Trim(Param(5)));
  fEmissao = vero::rtl::StrToDate(vero::rtl::Trim(Param(6)));
  fCNPJ = Param(7);
  Responder(vero::documents::MontarChaveAcesso(fUF, fEmissao, fCNPJ, fSerie, fNumero, fTpEmissao, fCodigo, fModelo));
}

}  // namespace vero::monitor::bpe
