#include "documents/gnre/webservices/VozuGNREWebServices.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents::gnre {

using L = TLayOutGNRE;

namespace {

constexpr const char* cQuebra = " \r\n";

// Every State's guides go to the one service of Pernambuco.
constexpr const char* cUFServicos = "PE";

// The result query's success is decided by the call (still processing).
const TServicoGNRE cServicosGNRE[] = {
    {"TGNRERecepcao", TStatusGNRE::stGNRERecepcao, L::LayGNRERecepcao, "env-lot", "rec", "GnreLoteRecepcao",
     "processarResponse", 100},
    {"TGNRERetRecepcao", TStatusGNRE::stGNRERetRecepcao, L::LayGNRERetRecepcao, "ped-rec", "pro-rec", "GnreResultadoLote",
     "gnreRespostaMsg", 0},
    {"TGNRERecibo", TStatusGNRE::stGNRERetRecepcao, L::LayGNRERetRecepcao, "ped-rec", "pro-rec", "GnreResultadoLote",
     "gnreRespostaMsg", 402},
    {"TGNREConsultaUF", TStatusGNRE::stGNRERetRecepcao, L::LayGNREConsultaConfigUF, "ped-cfg", "cfg", "GnreConfigUF",
     "gnreRespostaMsg", 450},
};

constexpr int32_t cLoteProcessado = 402;
constexpr int32_t cLoteEmProcessamento = 401;
constexpr size_t cTamanhoMaximoLote = 300 * 1024;
constexpr uint32_t cIntervaloMinimo = 1000;

std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// A 2.00 guide's due date comes as yyyy-mm-dd, which the short date
// format alone never reads: the folder would always be today's.
vero::rtl::TDateTime DataVencimento(const std::string& ATexto) {
  const vero::rtl::TDateTime curta = vero::rtl::StrToDateDef(ATexto, 0);
  if (curta != 0) return curta;
  return vero::foundation::TextoParaDataHoraDef(ATexto, vero::rtl::Date(), "YYYY-MM-DD");
}

std::string Ambiente(TTipoAmbienteWS AAmbiente) { return VozuDFeConversao::TipoAmbienteToStr(AAmbiente); }

void GravarBinario(const std::filesystem::path& ACaminho, const std::string& ADados) {
  try {
    vero::rtl::ReplaceFile(ACaminho.string(), ADados);
  } catch (const std::exception&) {
    throw EVozuDFeException(CreateTexto, "Erro ao gravar o arquivo: " + ACaminho.string());
  }
}

}  // namespace

const TServicoGNRE& ServicoGNRE(const std::string& AClasse) {
  for (const auto& s : cServicosGNRE)
    if (AClasse == s.Classe) return s;
  throw std::invalid_argument("serviço GNRE desconhecido: " + AClasse);
}

// ---- TGNREWebService ----

TGNREWebService::TGNREWebService(IComponenteGNREWS& AComponente, const char* AClasse)
    : TDFeWebService(&AComponente.DFe()), fComponente(AComponente), fServico(&ServicoGNRE(AClasse)) {
  FPConfiguracoes = &AComponente.ConfiguracoesGNRE();
  HeaderElement = "gnreCabecMsg";
  BodyElement = "gnreDadosMsg";
  Layout = L::LayGNRERecepcao;
}

void TGNREWebService::Clear() {
  TDFeWebService::Clear();
  Status = TStatusGNRE::stGNREIdle;
  // Every GNRE call presents the client certificate.
  GNRE().DFe().SSL().SetUseCertificateHTTP(true);
}

void TGNREWebService::AplicarLinha() {
  Status = fServico->Status;
  Layout = fServico->Layout;
  ArqEnv = fServico->ArqEnv;
  ArqResp = fServico->ArqResp;
  codigo = 0;
  descricao.clear();
  ambiente = ConfiguracoesGNRE().WebServices().Ambiente();
  cUF = ConfiguracoesGNRE().WebServices().UFCodigo();
}

std::vector<std::string> TGNREWebService::ElementosResposta() const { return {fServico->Resposta}; }

std::string TGNREWebService::Mensagem() const {
  return vero::foundation::ParseText(ConteudoResposta(ElementosResposta()));
}

void TGNREWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  GNRE().SetStatus(Status);
}

void TGNREWebService::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + fServico->Servico;
  SoapAction = Servico;
}

void TGNREWebService::DefinirURL() {
  double versao = vkgnreConversaoGNRE::VersaoGNREToDbl(ConfiguracoesGNRE().Geral().VersaoDF());
  ambiente = ConfiguracoesGNRE().WebServices().Ambiente();
  VersaoServico.clear();
  URL.clear();
  Layout = fServico->Layout;
  GNRE().DFe().ObterParamsServico("GNRE", cUFServicos, ambiente == TTipoAmbienteWS::taHomologacao,
                                  vkgnreConversaoGNRE::LayOutGNREToServico(Layout), versao, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TGNREWebService::FinalizarServico() { GNRE().SetStatus(TStatusGNRE::stGNREIdle); }

std::string TGNREWebService::ObterUrlWsdl() { return GNRE().DFe().ObterNameSpaceURI() + "/webservice/"; }

std::string TGNREWebService::GerarVersaoDadosSoap() {
  if (VersaoServico.empty()) VersaoServico = GNRE().ObterVersaoServicoGNRE(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

std::string TGNREWebService::GerarMsgLog() {
  return vero::foundation::VozuStr("Ambiente: " + Ambiente(ambiente) + cQuebra + "Status Código: " +
                                   std::to_string(codigo) + cQuebra + "Status Descrição: " + descricao + cQuebra);
}

// ---- TGNRERecepcao ----

TGNRERecepcao::TGNRERecepcao(IComponenteGNREWS& AComponente) : TGNREWebService(AComponente, "TGNRERecepcao") {
  Clear();
}

void TGNRERecepcao::Clear() {
  TGNREWebService::Clear();
  AplicarLinha();
  numeroRecibo.clear();
  dataHoraRecibo = 0;
  tempoEstimadoProc = 0;
  Retorno = std::make_unique<TTretLote_GNRE>();
}

void TGNRERecepcao::DefinirDadosMsg() {
  std::string guias;
  const int n = GNRE().QuantidadeGuias();
  for (int i = 0; i < n; ++i) guias += vero::foundation::RemoverDeclaracaoXML(GNRE().XMLAssinadoGuia(i));
  const std::string versao =
      ConfiguracoesGNRE().Geral().VersaoDF() == TVersaoGNRE::ve200 ? "versao=\"2.00\" " : "";
  DadosMsg = "<TLote_GNRE " + versao + "xmlns=\"" + cNameSpaceGNRE + "\"><guias>" + guias + "</guias></TLote_GNRE>";
  if (DadosMsg.size() > cTamanhoMaximoLote)
    GerarErro(vero::foundation::VozuStr("Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: " +
                                        std::to_string(DadosMsg.size() / 1024) + " Kbytes"));
}

bool TGNRERecepcao::TratarResposta() {
  RetWS = Mensagem();
  Retorno->Leitor().SetArquivo(RetWS);
  Retorno->LerXml();
  ambiente = Retorno->ambiente;
  codigo = Retorno->situacaoRecepcao.codigo;
  descricao = Retorno->situacaoRecepcao.descricao;
  numeroRecibo = Retorno->recibo.numero;
  dataHoraRecibo = Retorno->recibo.dataHoraRecibo;
  tempoEstimadoProc = Retorno->recibo.tempoEstimadoProc;
  Msg = descricao;
  return codigo == Descricao().Sucesso;
}

std::string TGNRERecepcao::GerarMsgLog() {
  return vero::foundation::VozuStr("Ambiente: " + Ambiente(ambiente) + cQuebra + "Status Código: " +
                                   std::to_string(codigo) + cQuebra + "Status Descrição: " + descricao + cQuebra +
                                   "Recibo: " + numeroRecibo + cQuebra + "Recebimento: " +
                                   DataHoraLog(dataHoraRecibo) + cQuebra + "Tempo Médio: " +
                                   std::to_string(tempoEstimadoProc) + cQuebra);
}

// ---- TGNRERecibo ----

TGNRERecibo::TGNRERecibo(IComponenteGNREWS& AComponente, const char* AClasse) : TGNREWebService(AComponente, AClasse) {
  Clear();
}

void TGNRERecibo::Clear() {
  TGNREWebService::Clear();
  AplicarLinha();
  resultado.clear();
  protocolo.clear();
  Retorno = std::make_unique<TTResultLote_GNRE>();
}

void TGNRERecibo::DefinirDadosMsg() {
  TConsResLoteGNRE pedido;
  pedido.ambiente = ambiente;
  pedido.numeroRecibo = numeroRecibo;
  pedido.incluirPDFGuias = fIncluirPDF;
  pedido.GerarXML();
  DadosMsg = pedido.Gerador().ArquivoFormatoXML();
}

bool TGNRERecibo::TratarResposta() {
  RetWS = Mensagem();
  Retorno->Leitor().SetArquivo(RetWS);
  Retorno->LerXml();
  ambiente = Retorno->ambiente;
  codigo = Retorno->situacaoProcess.codigo;
  descricao = Retorno->situacaoProcess.descricao;
  resultado = Retorno->resultado;
  Msg = descricao;
  return codigo == Descricao().Sucesso;
}

// ---- TGNRERetRecepcao ----

TGNRERetRecepcao::TGNRERetRecepcao(IComponenteGNREWS& AComponente) : TGNRERecibo(AComponente, "TGNRERetRecepcao") {
  Clear();
}

void TGNRERetRecepcao::Clear() { TGNRERecibo::Clear(); }

void TGNRERetRecepcao::DefinirDadosMsg() {
  fIncluirPDF = incluirPDFGuias;
  TGNRERecibo::DefinirDadosMsg();
}

bool TGNRERetRecepcao::TratarResposta() {
  TGNRERecibo::TratarResposta();
  vero::rtl::TStringList motivos;
  for (int i = 0; i < Retorno->motivosRejeicao.Count(); ++i)
    motivos.Add(vero::rtl::Trim(Retorno->motivosRejeicao.Items(i)->DescMotivoRejeicao) + "\r");
  Msg = descricao + "\r" + vero::rtl::Trim(motivos.Text());
  return codigo == cLoteEmProcessamento || codigo == 0;
}

bool TGNRERetRecepcao::Executar() {
  auto aguardar = [this](uint32_t AMs) {
    if (Aguardar)
      Aguardar(AMs);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(AMs));
  };
  TWebServicesConf& ws = ConfiguracoesGNRE().WebServices();
  GNRE().SetStatus(TStatusGNRE::stGNRERetRecepcao);
  try {
    aguardar(ws.AguardarConsultaRet());
    const uint32_t intervalo = ws.IntervaloTentativas() > cIntervaloMinimo ? ws.IntervaloTentativas() : cIntervaloMinimo;
    int tentativas = 0;
    while (TDFeWebService::Executar() && tentativas < ws.Tentativas()) {
      ++tentativas;
      aguardar(intervalo);
    }
  } catch (...) {
    GNRE().SetStatus(TStatusGNRE::stGNREIdle);
    throw;
  }
  GNRE().SetStatus(TStatusGNRE::stGNREIdle);
  if (codigo != cLoteProcessado) return false;
  SalvarGuias();
  return GNRE().QuantidadeGuias() > 0;
}

void TGNRERetRecepcao::SalvarGuias() {
  TArquivosConfGNRE& arquivos = ConfiguracoesGNRE().Arquivos();
  bool pdfTratado = false;
  const int n = GNRE().QuantidadeGuias();
  for (int i = 0; i < n && i < Retorno->guia.Count(); ++i) {
    TGuiaCollectionItem& guia = *Retorno->guia.Items(i);
    if (!guia.GuiaXML) {
      const std::string& linha = guia.TXT;
      if (linha.size() < 6 || linha[0] != '1' || vero::rtl::Trim(linha.substr(5, 1)) != "0") continue;
      if (!arquivos.SalvarTXT()) continue;
      // The name comes from the answer: it may not lead out of the folder.
      const std::string linhaDigitavel = vero::rtl::Trim(linha.size() > 978 ? linha.substr(978, 48) : std::string());
      if (!NomeDeArquivoSeguro(linhaDigitavel)) continue;
      std::filesystem::create_directories(arquivos.PathArqTXT());
      const std::string nome =
          (std::filesystem::path(arquivos.PathArqTXT()) / (linhaDigitavel + "-guia.txt")).string();
      GravarBinario(nome, linha);
      guia.Arquivo = nome;
      continue;
    }
    vero::rtl::TDateTime data = vero::rtl::Date();
    if (arquivos.EmissaoPathGNRE()) data = DataVencimento(guia.DataVencimento);
    if (!arquivos.Salvar() || !NomeDeArquivoSeguro(guia.NumeroControle)) continue;
    const std::string pasta = arquivos.GetPathGNRE(data, guia.DocEmitente, "");
    const std::string nome = guia.NumeroControle + "-guia.xml";
    GNRE().DFe().GravarArquivo(nome, guia.XML, pasta);
    guia.Arquivo = nome;
    if (pdfTratado) continue;
    pdfTratado = true;
    if (!Retorno->pdfGuias.empty())
      GravarBinario(std::filesystem::path(pasta) / (guia.NumeroControle + "-guias.pdf"),
                    vero::foundation::DecodeBase64(Retorno->pdfGuias));
  }
}

void TGNRERetRecepcao::PreencherGuiasRetorno(TGuiasRetorno& AGuias) const {
  AGuias.CarregarResultadoLote(*Retorno);
}

// ---- TGNREConsultaUF ----

TGNREConsultaUF::TGNREConsultaUF(IComponenteGNREWS& AComponente) : TGNREWebService(AComponente, "TGNREConsultaUF") {
  Clear();
}

void TGNREConsultaUF::Clear() {
  TGNREWebService::Clear();
  AplicarLinha();
  Layout = L::LayGNRERetRecepcao;
  for (std::string* s : {&exigeUfFavorecida, &exigeReceita, &exigeContribuinteEmitente, &exigeDataVencimento,
                         &exigeDocumentoOrigem, &exigePeriodoApuracao, &exigeDetalhamentoReceita, &exigeDataPagamento,
                         &exigePeriodoReferencia, &exigeContribuinteDestinatario, &exigeParcela, &exigeProduto,
                         &exigeConvenio})
    s->clear();
  Retorno = std::make_unique<TTConfigUf>();
}

void TGNREConsultaUF::DefinirURL() { TGNREWebService::DefinirURL(); }

void TGNREConsultaUF::DefinirDadosMsg() {
  TConsConfigUF pedido;
  pedido.uf = Uf;
  pedido.ambiente = ambiente;
  pedido.receita = receita;
  pedido.GerarXML();
  DadosMsg = pedido.Gerador().ArquivoFormatoXML();
}

bool TGNREConsultaUF::TratarResposta() {
  RetWS = Mensagem();
  Retorno->Leitor().SetArquivo(RetWS);
  Retorno->LerXml();
  const TTConfigUf& r = *Retorno;
  ambiente = r.ambiente;
  codigo = r.codigo;
  descricao = r.descricao;
  Uf = r.Uf;
  exigeUfFavorecida = r.exigeUfFavorecida;
  exigeReceita = r.exigeReceita;
  exigeContribuinteEmitente = r.exigeContribuinteEmitente;
  exigeDataVencimento = r.exigeDataVencimento;
  exigeDocumentoOrigem = r.exigeDocumentoOrigem;
  exigePeriodoApuracao = r.exigePeriodoApuracao;
  exigeDetalhamentoReceita = r.exigeDetalhamentoReceita;
  exigeDataPagamento = r.exigeDataPagamento;
  exigePeriodoReferencia = r.exigePeriodoReferencia;
  exigeContribuinteDestinatario = r.exigeContribuinteDestinatario;
  exigeParcela = r.exigeParcela;
  exigeProduto = r.exigeProduto;
  exigeConvenio = r.exigeConvenio;
  Msg = descricao;
  return codigo == Descricao().Sucesso;
}

// ---- TWebServices ----

TWebServices::TWebServices(IComponenteGNREWS& AComponente)
    : Owner(AComponente),
      Enviar(std::make_unique<TGNRERecepcao>(AComponente)),
      Retorno(std::make_unique<TGNRERetRecepcao>(AComponente)),
      Recibo(std::make_unique<TGNRERecibo>(AComponente)),
      ConsultaUF(std::make_unique<TGNREConsultaUF>(AComponente)) {}

bool TWebServices::Envia() {
  if (!Enviar->Executar()) Enviar->GerarErro(Enviar->Msg);
  Retorno->numeroRecibo = Enviar->numeroRecibo;
  if (!Retorno->numeroRecibo.empty() && !Retorno->Executar()) Retorno->GerarErro(Retorno->Msg);
  return true;
}

}  // namespace vero::documents::gnre
