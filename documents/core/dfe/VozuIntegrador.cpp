#include "documents/core/dfe/VozuIntegrador.h"

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

std::string LerArquivoTexto(const std::string& AArquivo) { return vero::foundation::CarregarArquivo(AArquivo); }

}  // namespace

// Raised after logging the class name and message; the message read as a
// literal of the program (UTF-8, or the foundation's Windows-1252).
template <typename E>
void TVozuIntegrador::Levantar(const char* AClasse, const std::string& AMensagem) {
  const std::string mensagem = detail::TextoDoLiteral(AMensagem);
  GravarLog(std::string(AClasse) + ": " + mensagem);
  throw E(mensagem);
}

// ---- TIntegradorResposta ----

TIntegradorResposta::TIntegradorResposta() = default;
TIntegradorResposta::~TIntegradorResposta() = default;

void TIntegradorResposta::Limpar() {
  fIdentificador = 0;
  fCodigo.clear();
  fValor.clear();
}

void TIntegradorResposta::LerResposta(const std::string& ARespostaIntegrador) {
  Limpar();
  TLeitor leitor;
  leitor.SetArquivo(ARespostaIntegrador);
  if (leitor.LerGrupo(1, "Integrador").empty()) return;
  if (!leitor.LerGrupo(2, "Identificador").empty())
    fIdentificador = leitor.LerCampo(TFormatoCampo::fcInteiro, "valor").AsInteger();
  if (!leitor.LerGrupo(2, "IntegradorResposta").empty()) {
    fCodigo = leitor.LerCampo(TFormatoCampo::fcTexto, "Codigo").AsString();
    fValor = leitor.LerCampo(TFormatoCampo::fcTexto, "Valor").AsString();
  }
}

// ---- TComandoIntegrador ----

TComandoIntegrador::TComandoIntegrador(TVozuIntegrador* AOwner)
    : fOwner(AOwner), fIntegradorResposta(std::make_unique<TIntegradorResposta>()) {
  fRelogio.Agora = [] { return vero::rtl::Now(); };
  fRelogio.Esperar = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

TComandoIntegrador::~TComandoIntegrador() = default;

void TComandoIntegrador::Limpar() {
  fUltimoErro.clear();
  fUltimaResposta.clear();
  fErroTimeout = false;
  fIntegradorResposta->Limpar();
}

void TComandoIntegrador::Falhar(const std::string& AMensagem) {
  fOwner->Levantar<EComandoIntegradorException>("EComandoIntegradorException", AMensagem);
}

void TComandoIntegrador::FazerBackup(const std::string& ANomeArquivo, const std::string& AConteudo) {
  if (fPastaBackup.empty()) return;
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(fPastaBackup) +
                              vero::rtl::FormatDateTime("yyyymmdd", fRelogio.Agora()) + vero::rtl::PathDelim +
                              vero::rtl::ChangeFileExt(vero::rtl::ExtractFileName(ANomeArquivo), ".xml");
  vero::foundation::GravarTextoArquivo(arquivo, AConteudo, false, false, true);
}

void TComandoIntegrador::CriarXml(const std::string& ANomeArquivo, const std::string& AConteudo) {
  const std::string temporario = ANomeArquivo + ".tmp";
  fOwner->GravarLog("Criando arquivo: " + temporario);
  vero::foundation::SalvarTextoArquivo(temporario, AConteudo);
  if (!vero::rtl::FileExists(temporario)) Falhar("Erro ao criar o arquivo: " + temporario);
  FazerBackup(temporario, AConteudo);
  const std::string final = ANomeArquivo + ".xml";
  fOwner->GravarLog("Renomeando arquivo: " + temporario + " para: " + final);
  // The Integrador never sees a ".xml" file still being written.
  if (!vero::rtl::RenameFile(temporario, final))
    Falhar("Erro ao renomear o arquivo: " + temporario + " para: " + final);
  fArquivoRequisicao = final;
}

std::string TComandoIntegrador::AguardaArqResposta(int ANumeroSessao) {
  fOwner->GravarLog(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", fRelogio.Agora()) +
                    " - AguardaArqResposta, sessao: " + std::to_string(ANumeroSessao));
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(vero::rtl::IncludeTrailingPathDelimiter(fPastaOutput) + "*.xml", arquivos, true,
                                   0);
  fRelogio.Esperar(50);
  for (const auto& arquivo : arquivos) {
    std::string texto;
    try {
      texto = LerArquivoTexto(arquivo);
    } catch (const std::exception&) {
      continue;  // gone or still locked by the Integrador: looked at again next time
    }
    TLeitor leitor;
    leitor.SetArquivo(texto);
    if (leitor.LerGrupo(1, "Identificador").empty()) continue;
    if (leitor.LerCampo(TFormatoCampo::fcInteiro, "Valor").AsInteger() != ANumeroSessao) continue;
    vero::rtl::DeleteFile(arquivo);
    return vero::rtl::Trim(texto);
  }
  return std::string();
}

std::string TComandoIntegrador::PegaResposta(const std::string& AResposta) {
  TLeitor leitor;
  leitor.SetArquivo(AResposta);
  std::string valor;
  if (!leitor.LerGrupo(1, "retorno").empty()) {
    valor = leitor.LerCampo(TFormatoCampo::fcTexto, "retorno").AsString();
  } else {
    leitor.SetGrupo(AResposta);
    valor = leitor.LerCampo(TFormatoCampo::fcTexto, "Resposta").AsString();
  }
  const std::string erro = leitor.LerGrupo(1, "Erro");
  if (!erro.empty()) fUltimoErro = erro;
  if (valor.empty() && fUltimoErro.empty()) return AResposta;
  return valor;
}

std::string TComandoIntegrador::EnviaComando(int ANumeroSessao, const std::string& ANomeComando,
                                             const std::string& AComando, int ATimeOut) {
  Limpar();
  const std::string sessao = std::to_string(ANumeroSessao);
  const std::string pastaInput = vero::rtl::IncludeTrailingPathDelimiter(fPastaInput);
  const std::string nome = vero::rtl::LowerCase(ANomeComando);
  CriarXml(pastaInput + nome + "-" + sessao, AComando);

  int espera = ATimeOut > 0 ? ATimeOut : fTimeout;
  if (espera <= 25) espera = 25;
  const double inicio = fRelogio.Agora();
  const double limite = vero::rtl::IncSecond(inicio, espera);
  double proximaVerificacao = vero::rtl::IncSecond(inicio, 5);

  std::string resposta = AguardaArqResposta(ANumeroSessao);
  double tempo = fRelogio.Agora();
  while (resposta.empty() && tempo < limite) {
    fRelogio.Esperar(100);
    resposta = AguardaArqResposta(ANumeroSessao);
    tempo = fRelogio.Agora();
    if (tempo > proximaVerificacao) {
      proximaVerificacao = vero::rtl::IncSecond(tempo, 5);
      if (vero::rtl::FileExists(fArquivoRequisicao)) {
        // Not taken by the Integrador: written again under a new name.
        fOwner->GravarLog("Apagando arquivo não processado: " + fArquivoRequisicao);
        vero::rtl::DeleteFile(fArquivoRequisicao);
        CriarXml(pastaInput + nome + "-" + sessao + "-" + vero::rtl::FormatDateTime("HHNNSS", tempo), AComando);
      }
    }
  }

  if (vero::rtl::FileExists(fArquivoRequisicao)) {
    fOwner->GravarLog("Apagando arquivo: " + fArquivoRequisicao);
    vero::rtl::DeleteFile(fArquivoRequisicao);
  }

  if (resposta.empty()) {
    fErroTimeout = true;
    Falhar("Sem Resposta do Integrador");
  }
  FazerBackup(ANomeComando + "-resposta-" + sessao + ".xml", resposta);

  fOwner->GravarLog("RespostaIntegrador: " + resposta);
  fUltimaResposta = resposta;
  fIntegradorResposta->LerResposta(resposta);
  if (fIntegradorResposta->Codigo() == "EE") return resposta;
  return PegaResposta(resposta);
}

// ---- TVozuIntegrador ----

TVozuIntegrador::TVozuIntegrador(vero::rtl::TComponent* AOwner)
    : TVozuComponent(AOwner), fComandoIntegrador(std::make_unique<TComandoIntegrador>(this)) {
  SetPastaInput("C:\\Integrador\\Input\\");
  SetPastaOutput("C:\\Integrador\\Output\\");
}

TVozuIntegrador::~TVozuIntegrador() = default;

void TVozuIntegrador::SetPastaInput(const std::string& AValue) {
  if (AValue == fComandoIntegrador->PastaInput()) return;
  fComandoIntegrador->SetPastaInput(vero::foundation::PathWithDelim(AValue));
}

void TVozuIntegrador::SetPastaOutput(const std::string& AValue) {
  if (AValue == fComandoIntegrador->PastaOutput()) return;
  fComandoIntegrador->SetPastaOutput(vero::foundation::PathWithDelim(AValue));
}

void TVozuIntegrador::SetNomeMetodo(const std::string& ANomeMetodo, bool Homologacao) {
  NomeMetodo = Homologacao ? "H" + ANomeMetodo : ANomeMetodo;
}

void TVozuIntegrador::Limpar() {
  NumeroSessao = 0;
  NomeMetodo.clear();
  Componente.clear();
  fParametros.Clear();
}

void TVozuIntegrador::GravarLog(const std::string& AString) {
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(AString, tratado);
  if (tratado || fArqLOG.empty()) return;
  vero::foundation::AnexarLinhaLog(
      fArqLOG, vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " - " + AString);
}

std::string TVozuIntegrador::GerarArquivo() {
  TGerador gerador;
  gerador.ListaDeAlertas().Clear();
  gerador.SetArquivoFormatoXML("");
  gerador.GerarGrupo("Integrador");
  gerador.GerarGrupo("Identificador");
  gerador.GerarCampo(TFormatoCampo::fcTexto, "", "Valor", 1, 99, 1, std::to_string(NumeroSessao));
  gerador.GerarGrupo("/Identificador");
  gerador.GerarGrupo("Componente Nome=\"" + Componente + "\"");
  gerador.GerarGrupo("Metodo Nome=\"" + NomeMetodo + "\"");
  gerador.GerarGrupo("Parametros");
  for (int i = 0; i < fParametros.Count(); ++i) {
    const std::string& linha = fParametros[i];
    const size_t igual = linha.find('=');
    const std::string nome = linha.substr(0, igual);
    const std::string valor = igual == std::string::npos ? std::string() : linha.substr(igual + 1);
    gerador.GerarGrupo("Parametro");
    gerador.GerarCampo(TFormatoCampo::fcTexto, "", "Nome", 1, 99, 1, nome);
    // A CDATA section goes as it is; anything else is escaped.
    gerador.GerarCampo(TFormatoCampo::fcTexto, "", "Valor", 1, 99, 1, valor, "",
                       valor.find("<![CDATA[") == std::string::npos);
    gerador.GerarGrupo("/Parametro");
  }
  gerador.GerarGrupo("/Parametros");
  gerador.GerarGrupo("/Metodo");
  gerador.GerarGrupo("/Componente");
  gerador.GerarGrupo("/Integrador");
  return gerador.ArquivoFormatoXML();
}

std::string TVozuIntegrador::Enviar(bool AdicionarNumeroSessao) {
  fRespostas.Clear();
  fComandoIntegrador->Limpar();

  static std::mt19937 gerador{std::random_device{}()};
  const int aleatorio = std::uniform_int_distribution<int>(0, 999998)(gerador);
  NumeroSessao = aleatorio;
  if (OnGetNumeroSessao) OnGetNumeroSessao(NumeroSessao);
  if (NumeroSessao < 1) NumeroSessao = aleatorio;
  const std::string sessao = std::to_string(NumeroSessao);

  if (AdicionarNumeroSessao) fParametros.Insert(0, "numeroSessao=" + sessao);
  const std::string xml = GerarArquivo();
  if (NomeMetodo.empty()) Levantar<EIntegradorException>("EIntegradorException", "NomeMetodo não definido");

  const std::string nomeComando = NomeMetodo + "-" + vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
  GravarLog("Sessão: " + sessao + ", Dados: " + xml);
  std::string resposta = fComandoIntegrador->EnviaComando(NumeroSessao, nomeComando, xml);
  GravarLog("Sessão: " + sessao + ", Resposta: " + resposta);

  if (resposta.empty()) {
    const std::string erro = fComandoIntegrador->UltimoErro();
    Levantar<EIntegradorException>("EIntegradorException", erro.empty() ? "Sem resposta do Integrador" : erro);
  }
  if (resposta.rfind("\\\"", 0) == 0) resposta.erase(0, 2);
  std::vector<std::string> campos;
  vero::foundation::DividirTextoEmLista(resposta, '|', campos, '\0');
  for (const auto& campo : campos) fRespostas.Add(campo);
  return resposta;
}

}  // namespace vero::documents
