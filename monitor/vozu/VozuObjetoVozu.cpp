#include "monitor/vozu/VozuObjetoVozu.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

using vero::rtl::Exception;
using vero::rtl::Trim;

namespace {

// ---- helpers of the command classes ----

class TMetodoVozu : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  IVozuMonitorHost& Host() const { return ObjetoComo<TVozuObjetoVozu>().Host(); }
  std::string Param(int indice) const { return Cmd().Params(indice); }
  int ParamInt(int indice, int padrao) const { return vero::rtl::StrToIntDef(Param(indice), padrao); }
  bool ParamBool(int indice, bool padrao) const { return vero::rtl::StrToBoolDef(Param(indice), padrao); }
  void Responder(std::string resposta) const { Cmd().SetResposta(std::move(resposta)); }

  // The file's bytes: a regular file of at most TamanhoMaximoArquivo.
  std::string LerArquivoComum(const std::string& nome) const {
    return vero::rtl::LerArquivoComum(nome, ObjetoComo<TVozuObjetoVozu>().TamanhoMaximoArquivo());
  }

  IVozuEnviaTeclas& EnviaTeclas() const {
    IVozuEnviaTeclas* teclas = Host().EnviaTeclas();
    if (teclas == nullptr) throw Exception("Envio de teclas não disponível nesta plataforma");
    return *teclas;
  }

  // Waits for the file, looking every 100 ms, at most the given seconds;
  // true when it is there.
  bool AguardarArquivo(const std::string& nome, int segundos, bool processarMensagens) const {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    while (!vero::rtl::FileExists(nome)) {
      if (std::chrono::steady_clock::now() >= limite) return false;
      if (processarMensagens) Host().ProcessarMensagens();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }
};

std::string Agora(std::string_view formato) { return vero::rtl::FormatDateTime(formato, vero::rtl::Now()); }

// Writes the bytes, replacing the file (an empty content too).
void GravarBytes(const std::string& arquivo, const std::string& bytes) { vero::rtl::ReplaceFile(arquivo, bytes); }

// ---- the command classes ----

class TMetodoAtivo : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder("ATIVO"); }
};

class TMetodoRun : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string linha = Param(0);
    std::string argumentos = Param(1);
    bool aguardar = ParamBool(2, false);
    uint16_t janela = static_cast<uint16_t>(ParamInt(3, 1));
    bool altTab = ParamBool(4, false);
    if (linha.empty()) throw Exception("Linha de comando não informada");
    // Known before the program starts, so a refusal leaves nothing half done.
    IVozuEnviaTeclas* teclas = altTab ? &EnviaTeclas() : nullptr;

    vero::foundation::ExecutarComando(linha, argumentos, aguardar, janela);
    if (teclas != nullptr) teclas->SendKeys("%{TAB}", true);
  }
};

class TMetodoRestaurar : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Host().Restaurar(); }
};

class TMetodoOcultar : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Host().Ocultar(); }
};

class TMetodoEncerrarmonitor : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Host().Encerrar(); }
};

class TMetodoSendKeys : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { EnviaTeclas().SendKeys(Param(0), ParamBool(1, false)); }
};

class TMetodoAppActivate : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    IVozuEnviaTeclas& teclas = EnviaTeclas();
    int pausa = ParamInt(1, 0);
    if (pausa > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
    teclas.AppActivate(Param(0));
  }
};

class TMetodoAppExists : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(vero::rtl::BoolToStr(EnviaTeclas().AppExists(Param(0)), true)); }
};

class TMetodoBlockInput : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    bool bloquear = vero::rtl::StrToBool(Param(0));
    // Where the desktop cannot block input the entry stays empty.
    vero::foundation::CarregarBlockInput();
    if (vero::foundation::xBlockInput != nullptr) vero::foundation::xBlockInput(bloquear);
  }
};

class TMetodoSavetofile : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    vero::rtl::TStringList linhas;
    linhas.SetText(Host().ConverteEscapesHex(Param(1)));
    linhas.SaveToFile(Param(0));
  }
};

class TMetodoLoadfromfile : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string arquivo = Param(0);
    if (!AguardarArquivo(arquivo, ParamInt(1, 1), true)) {
      throw Exception("Arquivo " + vero::rtl::TrechoEntrada(arquivo) + " não encontrado");
    }
    std::string texto = LerArquivoComum(arquivo);
    std::string_view semBOM(texto);
    if (semBOM.substr(0, 3) == "\xEF\xBB\xBF") semBOM.remove_prefix(3);
    vero::rtl::TStringList linhas;
    linhas.SetText(semBOM);
    Responder(linhas.Text());
  }
};

class TMetodoFileExists : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string arquivo = Param(0);
    AguardarArquivo(arquivo, ParamInt(1, 0), true);
    Responder(vero::rtl::BoolToStr(vero::foundation::FilesExists(arquivo), true));
  }
};

class TMetodoCopyFile : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string origem = Trim(Param(0));
    std::string destino = Trim(Param(1));
    bool sobrescrever = ParamBool(2, false);
    bool criarPastas = ParamBool(3, false);

    if (!vero::rtl::FileExists(origem))
      throw Exception("Arquivo " + vero::rtl::TrechoEntrada(origem) + " não existe.");
    // Any size: the copy streams, it holds nothing in memory.
    vero::rtl::VerificarArquivoComum(origem, SIZE_MAX);
    if (vero::rtl::FileExists(destino) && !sobrescrever) return;
    if (criarPastas) {
      std::string pasta = vero::rtl::ExtractFilePath(destino);
      if (!pasta.empty() && !vero::rtl::ForceDirectories(pasta)) {
        throw Exception(" Falha ao criar a(s) pasta(s) de destino: " + pasta);
      }
    }
    if (!vero::foundation::CopiarArquivo(origem, destino, false)) {
      throw Exception("Falha ao copiar o arquivo " + origem + " para " + destino);
    }
  }
};

class TMetodoDeleteFiles : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string mascara = Trim(Param(0));
    if (mascara.empty() || mascara == "*" || mascara == "*.*") {
      throw Exception("Mascara inválida: [" + mascara + "]");
    }
    vero::foundation::DeleteFiles(mascara, true);
    if (vero::foundation::FilesExists(mascara)) throw Exception("Arquivo(s) [" + mascara + "] ainda existe(m)");
  }
};

class TMetodoSetcertificado : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string certificado = Param(0);
    std::string senha = Param(1);
    IVozuMonitorHost& host = Host();

    std::string arquivoAnterior, serieAnterior, senhaAnterior;
    host.LerCertificado(arquivoAnterior, serieAnterior, senhaAnterior);

    host.DescarregarCertificado();
    // The new certificate is kept, and saved, only once it opens: a wrong
    // password or a missing file leaves the settings that worked, in the
    // components and in the INI, and the libraries unloaded above back.
    try {
      if (certificado.empty()) throw Exception("Certificado " + certificado + " Inválido.");
      if (vero::rtl::FileExists(certificado) || NomeDeArquivo(certificado)) {
        host.DefinirCertificado(certificado, "", senha);
      } else {
        host.DefinirCertificado("", certificado, senha);
      }
      host.AplicarConfiguracaoDFe();
      host.CarregarCertificado();
    } catch (...) {
      host.DefinirCertificado(arquivoAnterior, serieAnterior, senhaAnterior);
      host.AplicarConfiguracaoDFe();
      throw;
    }
    host.SalvarConfiguracao();
  }

 private:
  // A serial number is hexadecimal: a text with a folder or an extension
  // names a file, also one that is missing, so that its loading says which
  // file was not found.
  static bool NomeDeArquivo(const std::string& texto) {
    return texto.find_first_of("/\\.") != std::string::npos;
  }
};

class TMetodoSetWebservice : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string uf = Param(0);
    std::string ambiente = Param(1);
    IVozuMonitorHost& host = Host();

    if (!uf.empty()) host.DefinirUF(uf);
    if (!ambiente.empty()) {
      int codigo = vero::rtl::StrToIntDef(ambiente, 2);
      if (codigo < 1 || codigo > 2) throw Exception("Ambiente Inválido: " + vero::rtl::IntToStr(codigo));
      host.DefinirAmbiente(codigo == 1);
    }
    host.SalvarConfiguracao();
    Responder("WebService configurado " + uf);
  }
};

class TMetodoObterCertificados : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(Host().ObterCertificados()); }
};

class TMetodoLerini : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Host().CarregarConfiguracao(true); }
};

class TMetodoAjustaLnhasLog : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Host().AjustarLinhasLog(); }
};

class TMetodoEncodeBase64 : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string arquivo = Trim(Param(0));
    if (!AguardarArquivo(arquivo, ParamInt(1, 1), false))
      throw Exception("Arquivo " + vero::rtl::TrechoEntrada(arquivo) + " não existe.");
    Responder(vero::foundation::EncodeBase64(LerArquivoComum(arquivo)));
  }
};

class TMetodoDecodeBase64 : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    std::string texto = Trim(Param(0));
    std::string arquivo = Trim(Param(1));
    if (texto.empty()) throw Exception("Informe Arquivo em Base64");
    if (arquivo.empty()) throw Exception("Informe o Path do Arquivo para gravação");

    std::string pasta = vero::rtl::ExtractFilePath(arquivo);
    if (!pasta.empty() && !vero::rtl::DirectoryExists(pasta) && !vero::rtl::ForceDirectories(pasta)) {
      throw Exception(" Falha ao criar o Diretório de destino: " + pasta);
    }
    GravarBytes(arquivo, vero::foundation::DecodeBase64(texto));
    Responder(arquivo);
  }
};

class TMetodoRoundABNT : public TMetodoVozu {
  static constexpr int kMaxCasasABNT = 15;

 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    double valor = vero::rtl::StrToFloatDef(Param(0), 0);
    const int pedidas = ParamInt(1, 2);
    auto casas = static_cast<int8_t>(pedidas);
    // A double holds about 15 significant digits; asking for more decimals
    // than that made the rounding overflow and answer garbage.
    if (std::abs(static_cast<int>(casas)) > kMaxCasasABNT) {
      throw Exception("Número de casas decimais inválido: " + std::to_string(pedidas) + " (máximo " +
                      std::to_string(kMaxCasasABNT) + ")");
    }
    Responder(vero::rtl::FloatToStr(vero::foundation::ArredondarABNT(valor, casas, 0.00001)));
  }
};

class TMetodoVersao : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(Host().VersaoArquivoExe()); }
};

class TMetodoDatahora : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(Agora("dd/mm/yyyy hh:nn:ss")); }
};

class TMetodoData : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(Agora("dd/mm/yyyy")); }
};

class TMetodoHora : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override { Responder(Agora("hh:nn:ss")); }
};

// exit, bye, sair and fim.
class TMetodoFimDeSessao : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    Host().LimparComandoExibido();
    Host().FecharConexaoTCP();
    Responder("Obrigado por usar o VeroRevaruz");
  }
};

class TMetodoExit : public TMetodoFimDeSessao {
  using TMetodoFimDeSessao::TMetodoFimDeSessao;
};
class TMetodoBye : public TMetodoFimDeSessao {
  using TMetodoFimDeSessao::TMetodoFimDeSessao;
};
class TMetodoSair : public TMetodoFimDeSessao {
  using TMetodoFimDeSessao::TMetodoFimDeSessao;
};
class TMetodoFim : public TMetodoFimDeSessao {
  using TMetodoFimDeSessao::TMetodoFimDeSessao;
};

class TMetodoSetTimeZone : public TMetodoVozu {
 public:
  using TMetodoVozu::TMetodoVozu;
  void Execute() override {
    using vero::foundation::TTimeZoneModoDeteccao;
    int modo = ParamInt(0, 0);
    std::string timeZone = Param(1);
    IVozuMonitorHost& host = Host();

    if (modo < 0 || modo > 2) throw Exception("Parametro inválido !");
    if (modo == 2) {
      if (timeZone.empty()) throw Exception("Informe o parametro ATimeZone Exemplo: -03:00");
      host.DefinirTimeZone(TTimeZoneModoDeteccao::tzManual, timeZone);
    } else {
      host.DefinirTimeZone(static_cast<TTimeZoneModoDeteccao>(modo), "");
    }
    host.AlterarModoTimeZone();
    host.SalvarConfiguracao();
  }
};

// ---- the table: name, command class, needs the remote-commands permission ----

struct TComandoVozu {
  std::string_view Nome;
  TVozuMetodoClass Classe;
  bool Permissao;
};

constexpr TComandoVozu kComandos[] = {
    {"ativo", &CriarMetodo<TMetodoAtivo>, false},
    {"run", &CriarMetodo<TMetodoRun>, true},
    {"restaurar", &CriarMetodo<TMetodoRestaurar>, false},
    {"ocultar", &CriarMetodo<TMetodoOcultar>, false},
    {"encerrarmonitor", &CriarMetodo<TMetodoEncerrarmonitor>, false},
    {"sendkeys", &CriarMetodo<TMetodoSendKeys>, false},
    {"appactivate", &CriarMetodo<TMetodoAppActivate>, false},
    {"appexists", &CriarMetodo<TMetodoAppExists>, false},
    {"blockinput", &CriarMetodo<TMetodoBlockInput>, false},
    {"savetofile", &CriarMetodo<TMetodoSavetofile>, true},
    {"loadfromfile", &CriarMetodo<TMetodoLoadfromfile>, true},
    {"filesexists", &CriarMetodo<TMetodoFileExists>, true},
    {"copyfile", &CriarMetodo<TMetodoCopyFile>, true},
    {"deletefiles", &CriarMetodo<TMetodoDeleteFiles>, true},
    {"setcertificado", &CriarMetodo<TMetodoSetcertificado>, false},
    {"setwebservice", &CriarMetodo<TMetodoSetWebservice>, false},
    {"obtercertificados", &CriarMetodo<TMetodoObterCertificados>, false},
    {"lerini", &CriarMetodo<TMetodoLerini>, false},
    {"ajustalinhaslog", &CriarMetodo<TMetodoAjustaLnhasLog>, false},
    {"encodebase64", &CriarMetodo<TMetodoEncodeBase64>, true},
    {"decodebase64", &CriarMetodo<TMetodoDecodeBase64>, true},
    {"roundabnt", &CriarMetodo<TMetodoRoundABNT>, false},
    {"versao", &CriarMetodo<TMetodoVersao>, false},
    {"datahora", &CriarMetodo<TMetodoDatahora>, false},
    {"data", &CriarMetodo<TMetodoData>, false},
    {"hora", &CriarMetodo<TMetodoHora>, false},
    {"exit", &CriarMetodo<TMetodoExit>, false},
    {"bye", &CriarMetodo<TMetodoBye>, false},
    {"sair", &CriarMetodo<TMetodoSair>, false},
    {"fim", &CriarMetodo<TMetodoFim>, false},
    {"settimezone", &CriarMetodo<TMetodoSetTimeZone>, false},
};

constexpr size_t kQuantidade = std::size(kComandos);

constexpr std::array<TVozuMetodoDef, kQuantidade> kMetodos = [] {
  std::array<TVozuMetodoDef, kQuantidade> r{};
  for (size_t i = 0; i < kQuantidade; ++i) r[i] = {kComandos[i].Nome, kComandos[i].Classe};
  return r;
}();

}  // namespace

TVozuObjetoVozu::TVozuObjetoVozu(TMonitorConfig* config, IVozuMonitorHost& host)
    : TVozuObjetoDFe(config, kMetodos), fpHost(host) {}

size_t TVozuObjetoVozu::TamanhoMaximoArquivo() const {
  const TMonitorConfig* config = Config();
  return config ? vero::monitor::TamanhoMaximoArquivo(config->VeroRevaruz) : kTamanhoMaximoArquivoPadrao;
}

void TVozuObjetoVozu::Executar(TVozuCmd& cmd) {
  int indice = LocalizarMetodo(cmd);
  if (kComandos[indice].Permissao && !fpHost.ComandosRemotosPermitidos()) {
    throw Exception("Comandos Remotos não são permitidos");
  }
  ExecutarMetodo(indice);
}

bool TVozuObjetoVozu::PedePermissaoRemota(std::string_view metodo) {
  for (const TComandoVozu& c : kComandos)
    if (vero::rtl::SameText(c.Nome, metodo)) return c.Permissao;
  return false;
}

void RegistrarComandosGenericos(IVozuMonitorHost& host) {
  RegistrarObjetoGenerico(
      [&host](TMonitorConfig* config) -> std::unique_ptr<TVozuObjeto> {
        return std::make_unique<TVozuObjetoVozu>(config, host);
      });
}

}  // namespace vero::monitor
