// The store: file-name checks, loading over defaults, malformed values,
// saving through a new file renamed over the old one, the saved event, and
// existing files that must never be replaced by defaults.

#include "monitor/config/VeroRevaruzConfig.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::monitor {
namespace {

namespace fs = std::filesystem;
using testes::GravarTudo;
using testes::LerTudo;
using testes::PastaTemporaria;

class VeroRevaruzConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv("VERO_CONFIG_KEY"); }

  // The message of the store's own exception, or what else was raised.
  template <class F>
  static std::string ErroDaConfig(F&& f) {
    try {
      f();
    } catch (const EDFeConfigException& e) {
      return e.Message();
    } catch (const std::exception& e) {
      return std::string("other: ") + e.what();
    }
    return "nothing raised";
  }

  PastaTemporaria pasta;
  std::string ini = pasta / "VeroRevaruz.ini";
};

TEST_F(VeroRevaruzConfigTest, ConstructorReadsNothing) {
  GravarTudo(ini, "[VeroRevaruz]\r\nTCP_Porta=5000\r\n");
  TMonitorConfig config(ini);
  EXPECT_EQ(config.NomeArquivo(), ini);
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 0);
  EXPECT_FALSE(config.OnGravarConfig);
  ASSERT_TRUE(config.FonteLinhaItem);
}

TEST_F(VeroRevaruzConfigTest, FontDefaults) {
  TMonitorConfig config(ini);
  config.FonteLinhaItem->Bold = true;
  config.DefinirValoresPadrao();
  EXPECT_EQ(config.FonteLinhaItem->Name, "Lucida Console");
  EXPECT_EQ(config.FonteLinhaItem->Size, 7);
  EXPECT_EQ(config.FonteLinhaItem->Color, 0);
  EXPECT_FALSE(config.FonteLinhaItem->Bold || config.FonteLinhaItem->Italic || config.FonteLinhaItem->Underline ||
               config.FonteLinhaItem->StrikeOut);
}

// The report font has a section of its own, after the payment details,
// strike-out under its old misspelt key.
TEST_F(VeroRevaruzConfigTest, ReportFontIsReadAndWrittenInItsSection) {
  GravarTudo(ini,
             "[FonteLinhaItem]\r\nName=Courier New\r\nColor=255\r\nSize=10\r\nBold=1\r\nItalic=0\r\n"
             "Underline=1\r\nStrckout=1\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  const TFonteConfig& f = *config.FonteLinhaItem;
  EXPECT_EQ(f.Name, "Courier New");
  EXPECT_EQ(f.Color, 255);
  EXPECT_EQ(f.Size, 10);
  EXPECT_TRUE(f.Bold);
  EXPECT_FALSE(f.Italic);
  EXPECT_TRUE(f.Underline);
  EXPECT_TRUE(f.StrikeOut);

  config.FonteLinhaItem->Italic = true;
  config.FonteLinhaItem->Underline = false;
  // Written anew: an existing file keeps its own order of sections.
  std::filesystem::remove(ini);
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  EXPECT_NE(texto.find("\r\n[FonteLinhaItem]\r\nName=Courier New\r\nColor=255\r\nSize=10\r\nBold=1\r\nItalic=1\r\n"
                       "Underline=0\r\nStrckout=1\r\n\r\n[DANFE]\r\n"),
            std::string::npos)
      << texto;
  EXPECT_LT(texto.find("[DANFCeTipoPagto]"), texto.find("[FonteLinhaItem]"));
}

TEST_F(VeroRevaruzConfigTest, FileNameChecks) {
  TMonitorConfig semNome("");
  EXPECT_EQ(ErroDaConfig([&] { semNome.CarregarArquivo(); }), "Arquivo de configuração não definido");
  EXPECT_EQ(ErroDaConfig([&] { semNome.SalvarArquivo(); }), "Arquivo de configuração não definido");

  const std::string pastaInexistente = pasta / "nao/existe/";
  TMonitorConfig semPasta(pastaInexistente + "VeroRevaruz.ini");
  EXPECT_EQ(ErroDaConfig([&] { semPasta.CarregarArquivo(); }), "Diretório Invalido: " + pastaInexistente);

  TMonitorConfig semArquivo(ini);
  semArquivo.ECF.Porta = "COM9";
  EXPECT_EQ(ErroDaConfig([&] { semArquivo.CarregarArquivo(); }), "Arquivo de configuração não encontrado");
  EXPECT_EQ(semArquivo.ECF.Porta, "COM9");  // refused before the defaults
}

TEST_F(VeroRevaruzConfigTest, SaveIntoMissingFolderWritesNothingAndRaisesNoEvent) {
  const std::string pastaInexistente = pasta / "nao/";
  TMonitorConfig config(pastaInexistente + "VeroRevaruz.ini");
  int eventos = 0;
  config.OnGravarConfig = [&](TMonitorConfig*) { ++eventos; };
  EXPECT_EQ(ErroDaConfig([&] { config.SalvarArquivo(); }), "Diretório Invalido: " + pastaInexistente);
  EXPECT_EQ(ErroDaConfig([&] { config.CriarArquivoPadrao(); }), "Diretório Invalido: " + pastaInexistente);
  EXPECT_EQ(eventos, 0);
  EXPECT_FALSE(fs::exists(pastaInexistente));
}

TEST_F(VeroRevaruzConfigTest, LoadSetsDefaultsBeforeReading) {
  GravarTudo(ini, "[ECF]\r\nPorta=COM1\r\n");
  TMonitorConfig config(ini);
  config.VeroRevaruz.TCP_Porta = 1;
  config.CarregarArquivo();
  EXPECT_EQ(config.ECF.Porta, "COM1");
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 3434);
  EXPECT_EQ(config.ECF.Timeout, 3);
}

TEST_F(VeroRevaruzConfigTest, SectionsAndKeysMatchWithoutCase) {
  GravarTudo(ini, "[veroREVARUZ]\r\ntcp_porta=4000\r\n[posprinter]\r\nCOLUNAS=42\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 4000);
  EXPECT_EQ(config.PosPrinter.Colunas, 42);
}

struct ValorMalFormado {
  const char* valor;
  // Gravar_Log (default true), Modo_TCP (default false), TCP_Porta (3434)
  bool gravarLog;
  bool modoTCP;
  int32_t porta;
};

TEST_F(VeroRevaruzConfigTest, MalformedValuesReadAsDefaults) {
  const ValorMalFormado casos[] = {
      {"true", false, false, 3434}, {"1abc", true, true, 3434}, {"", true, false, 3434},
      {"12a", true, true, 3434},    {"0", false, false, 0},     {"  77  ", false, false, 77},
  };
  for (const auto& c : casos) {
    GravarTudo(ini, std::string("[VeroRevaruz]\r\nGravar_Log=") + c.valor + "\r\nModo_TCP=" + c.valor +
                        "\r\nTCP_Porta=" + c.valor + "\r\n");
    TMonitorConfig config(ini);
    config.CarregarArquivo();
    EXPECT_EQ(config.VeroRevaruz.Gravar_Log, c.gravarLog) << c.valor;
    EXPECT_EQ(config.VeroRevaruz.Modo_TCP, c.modoTCP) << c.valor;
    EXPECT_EQ(config.VeroRevaruz.TCP_Porta, c.porta) << c.valor;
  }
}

TEST_F(VeroRevaruzConfigTest, OlderPasswordKeyIsReadButNeverWritten) {
  GravarTudo(ini, "[VeroRevaruz]\r\nSenha=antiga\r\nTCP_Porta=3500\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  EXPECT_EQ(config.VeroRevaruz.Senha, "antiga");
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  // Other sections ("Email") have a key of that name of their own.
  const auto inicio = texto.find("[VeroRevaruz]");
  ASSERT_NE(inicio, std::string::npos);
  const std::string secao = texto.substr(inicio, texto.find("\r\n[", inicio) - inicio);
  EXPECT_EQ(secao.find("\r\nSenha="), std::string::npos);
  EXPECT_EQ(texto.find("antiga"), std::string::npos);
  EXPECT_NE(texto.find("\r\nTCP_Porta=3500\r\n"), std::string::npos);
}

// The look-ups' proxy lives in "CEP"; the CNPJ look-up reads it from there
// whatever "ConsultaCNPJ" holds, and both sections are written with it, the
// password enciphered.
TEST_F(VeroRevaruzConfigTest, LookUpProxyIsReadFromCEPAndWrittenUnderBoth) {
  GravarTudo(ini,
             "[CEP]\r\nProxy_Host=proxy.local\r\nProxy_Port=3128\r\nProxy_User=vero\r\n"
             "[ConsultaCNPJ]\r\nProxy_Host=outro\r\nProxy_Port=1\r\nProxy_User=outro\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  for (const auto& [host, porta, usuario] :
       {std::tuple{config.CEP.Proxy_Host, config.CEP.Proxy_Port, config.CEP.Proxy_User},
        std::tuple{config.ConsultaCNPJ.Proxy_Host, config.ConsultaCNPJ.Proxy_Port, config.ConsultaCNPJ.Proxy_User}}) {
    EXPECT_EQ(host, "proxy.local");
    EXPECT_EQ(porta, "3128");
    EXPECT_EQ(usuario, "vero");
  }

  config.CEP.Proxy_Pass = "s3gr3d0";
  config.ConsultaCNPJ.Proxy_Pass = "s3gr3d0";
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  EXPECT_EQ(texto.find("s3gr3d0"), std::string::npos);
  for (const char* secao : {"[CEP]", "[ConsultaCNPJ]"}) {
    const auto inicio = texto.find(secao);
    ASSERT_NE(inicio, std::string::npos) << secao;
    const std::string corpo = texto.substr(inicio, texto.find("\r\n[", inicio) - inicio);
    EXPECT_NE(corpo.find("\r\nProxy_Host=proxy.local\r\n"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("\r\nProxy_Port=3128\r\n"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("\r\nProxy_Pass="), std::string::npos) << corpo;
  }

  TMonitorConfig relida(ini);
  relida.CarregarArquivo();
  EXPECT_EQ(relida.CEP.Proxy_Pass, "s3gr3d0");
  EXPECT_EQ(relida.ConsultaCNPJ.Proxy_Pass, "s3gr3d0");
}

// The look-up and mail sections keep their secrets enciphered in the file
// and every other value as it is, the contract code of the postal service
// among them.
TEST_F(VeroRevaruzConfigTest, OnlyTheSecretsOfTheServiceSectionsAreEnciphered) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  struct Caso {
    const char* secao;
    const char* chave;
    std::string* campo;
    bool cifrado;
  } const casos[] = {
      {"SEDEX", "Contrato", &config.SEDEX.Contrato, false},
      {"SEDEX", "SenhaSedex", &config.SEDEX.SenhaSedex, true},
      {"CEP", "Chave_BuscarCEP", &config.CEP.Chave_BuscarCEP, false},
      {"CEP", "Proxy_User", &config.CEP.Proxy_User, false},
      {"CEP", "Proxy_Pass", &config.CEP.Proxy_Pass, true},
      {"Email", "Usuario", &config.Email.Usuario, true},
      {"Email", "Senha", &config.Email.Senha, true},
      {"Email", "Endereco", &config.Email.Endereco, false},
  };
  int n = 0;
  for (const Caso& c : casos) *c.campo = "valor" + std::to_string(++n) + "x";
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  n = 0;
  for (const Caso& c : casos) {
    const std::string valor = "valor" + std::to_string(++n) + "x";
    const auto inicio = texto.find(std::string("[") + c.secao + "]");
    ASSERT_NE(inicio, std::string::npos) << c.secao;
    const std::string corpo = texto.substr(inicio, texto.find("\r\n[", inicio) - inicio);
    const auto linha = corpo.find(std::string("\r\n") + c.chave + "=");
    ASSERT_NE(linha, std::string::npos) << c.secao << " " << c.chave;
    const std::string escrito = corpo.substr(linha + 3 + std::string(c.chave).size(),
                                             corpo.find("\r\n", linha + 2) - linha - 3 - std::string(c.chave).size());
    if (c.cifrado)
      EXPECT_NE(escrito, valor) << c.chave;
    else
      EXPECT_EQ(escrito, valor) << c.chave;
  }
  TMonitorConfig relida(ini);
  relida.CarregarArquivo();
  EXPECT_EQ(relida.SEDEX.Contrato, "valor1x");
  EXPECT_EQ(relida.SEDEX.SenhaSedex, "valor2x");
}

// A text holding a line break must not smuggle keys into the file.
TEST_F(VeroRevaruzConfigTest, LineBreaksInATextCannotAddKeys) {
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  config.VeroRevaruz.Arquivo_Log = "log.txt\r\nComandos_Remotos=1\n[ECF]\rPorta=COM7";
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  EXPECT_NE(texto.find("\r\nArquivo_Log=log.txt\\x0D\\x0AComandos_Remotos=1\\x0A[ECF]\\x0DPorta=COM7\r\n"),
            std::string::npos);

  TMonitorConfig lida(ini);
  lida.CarregarArquivo();
  EXPECT_FALSE(lida.VeroRevaruz.Comandos_Remotos);
  EXPECT_EQ(lida.ECF.Porta, "Procurar");
  EXPECT_EQ(lida.VeroRevaruz.Arquivo_Log, "log.txt\\x0D\\x0AComandos_Remotos=1\\x0A[ECF]\\x0DPorta=COM7");
}

TEST_F(VeroRevaruzConfigTest, SavedEventComesAfterTheFileIsComplete) {
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  config.TC.TCP_Porta = 6600;
  std::vector<TMonitorConfig*> remetentes;
  int32_t portaNoEvento = 0;
  config.OnGravarConfig = [&](TMonitorConfig* sender) {
    remetentes.push_back(sender);
    // What the main window does: load the file again.
    TMonitorConfig outra(ini);
    outra.CarregarArquivo();
    portaNoEvento = outra.TC.TCP_Porta;
  };
  config.SalvarArquivo();
  EXPECT_EQ(remetentes, std::vector<TMonitorConfig*>{&config});
  EXPECT_EQ(portaNoEvento, 6600);

  fs::remove(ini);
  config.CriarArquivoPadrao();
  EXPECT_EQ(remetentes.size(), 2u);
  EXPECT_EQ(portaNoEvento, 6500);
}

// The new content goes to a file of its own, renamed over the old one: a
// second name of the old file keeps the old content, and the mode stays.
TEST_F(VeroRevaruzConfigTest, SaveReplacesTheFileByRename) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  ::chmod(ini.c_str(), 0640);
  const std::string antigo = LerTudo(ini);
  const std::string outroNome = pasta / "antigo.ini";
  ASSERT_EQ(::link(ini.c_str(), outroNome.c_str()), 0);

  config.ECF.Porta = "/dev/ttyS0";
  config.SalvarArquivo();
  EXPECT_NE(LerTudo(ini).find("\r\nPorta=/dev/ttyS0\r\n"), std::string::npos);
  EXPECT_EQ(LerTudo(outroNome), antigo);
  struct stat st {};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  fs::remove(outroNome);
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

// A write cut short (here by a file-size limit) leaves the old file whole
// and no stray file behind; the event still comes, and the failure goes on.
TEST_F(VeroRevaruzConfigTest, FailedWriteKeepsTheOldFileAndStillRaisesTheEvent) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  const std::string antigo = LerTudo(ini);
  int eventos = 0;
  config.OnGravarConfig = [&](TMonitorConfig* sender) {
    EXPECT_EQ(sender, &config);
    ++eventos;
  };
  config.ECF.Porta = "COM3";

  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  auto sinal = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit curto = antes;
  curto.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &curto), 0);
  bool falhou = false;
  try {
    config.SalvarArquivo();
  } catch (const vero::rtl::EStreamError&) {
    falhou = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, sinal);

  EXPECT_TRUE(falhou);
  EXPECT_EQ(eventos, 1);
  EXPECT_EQ(LerTudo(ini), antigo);
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

// Only a name that leads nowhere is "not found". A link whose target is
// gone is a file that cannot be read: loading fails with the file error,
// and the file of defaults is refused rather than put in its place.
TEST_F(VeroRevaruzConfigTest, DanglingLinkIsNotTakenForAMissingFile) {
  ASSERT_EQ(::symlink((pasta / "montagem/VeroRevaruz.ini").c_str(), ini.c_str()), 0);
  TMonitorConfig config(ini);
  EXPECT_THROW(config.CarregarArquivo(), vero::rtl::EFOpenError);
  EXPECT_THROW(config.CriarArquivoPadrao(), vero::rtl::EFCreateError);
  EXPECT_TRUE(fs::is_symlink(ini));
  EXPECT_EQ(fs::read_symlink(ini), pasta / "montagem/VeroRevaruz.ini");
}

// A file the program may not read. Root reads anything, so as root the
// check runs in a child that drops to an unprivileged user.
TEST_F(VeroRevaruzConfigTest, UnreadableFileIsNeverReplacedByDefaults) {
  GravarTudo(ini, "[VeroRevaruz]\r\nTCP_Porta=4444\r\n");
  ::chmod(pasta.Caminho().c_str(), 0777);
  ::chmod(ini.c_str(), 0222);
  auto verificar = [&]() -> bool {
    TMonitorConfig config(ini);
    bool erroDeArquivo = false;
    try {
      config.CarregarArquivo();
    } catch (const EDFeConfigException&) {
      return false;  // "não encontrado" would have the window write defaults
    } catch (const vero::rtl::EFOpenError&) {
      erroDeArquivo = true;
    }
    bool recusado = false;
    try {
      config.CriarArquivoPadrao();
    } catch (const vero::rtl::EFCreateError&) {
      recusado = true;
    }
    return erroDeArquivo && recusado;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(verificar());
  } else {
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      ::_exit(verificar() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  ::chmod(ini.c_str(), 0644);
  EXPECT_EQ(LerTudo(ini), "[VeroRevaruz]\r\nTCP_Porta=4444\r\n");
}

TEST_F(VeroRevaruzConfigTest, StreamsHoldTheSameTextAsTheFile) {
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  config.VeroRevaruz.HashSenha = "12345";
  config.PosPrinter.Logo.KC1 = 32;
  config.SalvarArquivo();
  std::stringstream stream("texto antigo que fica por baixo");
  config.SalvarEmStream(stream);
  const std::string arquivo = LerTudo(ini);
  EXPECT_EQ(stream.str().substr(0, arquivo.size()), arquivo);

  TMonitorConfig lida(ini);
  lida.DefinirValoresPadrao();
  std::stringstream entrada(arquivo);
  entrada.seekg(0, std::ios::end);  // read from the start whatever the position
  lida.CarregarDeStream(entrada);
  EXPECT_EQ(lida.VeroRevaruz.HashSenha, "12345");
  EXPECT_EQ(lida.PosPrinter.Logo.KC1, 32);
}

// The copy through the text gives what a file written and read back gives:
// plain values trimmed, quotes taken off, line breaks kept as \xHH, secrets
// through the cipher.
TEST_F(VeroRevaruzConfigTest, CopyThroughTheTextIsTheFileReadBack) {
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  config.ECF.Porta = "  COM7  ";
  config.VeroRevaruz.HashSenha = "00012345";
  config.Email.Usuario = "  quem@ali  ";
  config.BOLETO.Cidade = "\"Entre aspas\"";
  config.BOLETO.EmailMensagemBoleto = "linha 1\r\nlinha 2";
  config.BOLETO.MargemInferior = 1.0 / 3;
  config.SalvarArquivo();

  TMonitorConfig doArquivo(ini);
  doArquivo.CarregarArquivo();
  TMonitorConfig copia(ini);
  copia.DefinirValoresPadrao();
  config.CopiarPeloTexto(copia);
  EXPECT_EQ(copia.ECF.Porta, "COM7");
  EXPECT_EQ(copia.VeroRevaruz.HashSenha, "00012345");
  // A secret's blanks are inside the cipher.
  EXPECT_EQ(copia.Email.Usuario, "  quem@ali  ");
  EXPECT_EQ(copia.BOLETO.Cidade, "Entre aspas");
  EXPECT_EQ(copia.BOLETO.EmailMensagemBoleto, doArquivo.BOLETO.EmailMensagemBoleto);
  EXPECT_EQ(copia.BOLETO.MargemInferior, doArquivo.BOLETO.MargemInferior);
  // Every key the same as the file read back.
  std::stringstream daCopia, lidos;
  copia.SalvarEmStream(daCopia);
  doArquivo.SalvarEmStream(lidos);
  EXPECT_EQ(daCopia.str(), lidos.str());
}

// Every field of every row set to a value the text changes (blanks at the
// ends, quotes, a line break, a third), odd texts on the secrets: the copy
// equals the store written to a stream and read back, field by field.
TEST_F(VeroRevaruzConfigTest, CopyEqualsTheStreamReadBackForEveryKey) {
  const std::string textos[] = {"  com brancos  ", "'aspas'", " \"dentro\" ", "a\r\nb", "   ", "", "=;[x]"};
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  int n = 0;
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& chave : grupo()) {
      ++n;
      std::visit(
          [&](auto* campo) {
            using T = std::remove_pointer_t<decltype(campo)>;
            if constexpr (std::is_same_v<T, bool>) {
              *campo = n % 3 == 0;
            } else if constexpr (std::is_same_v<T, int32_t>) {
              *campo = n * 37 - 500;
            } else if constexpr (std::is_same_v<T, double>) {
              *campo = n / 7.0;
            } else {
              // Every other one numbered, the blanks then only in front.
              *campo = textos[n % std::size(textos)] + (n % 2 ? std::to_string(n) : std::string());
            }
          },
          chave.Campo(config));
    }
  }
  std::stringstream texto;
  config.SalvarEmStream(texto);
  TMonitorConfig peloStream(ini), copia(ini);
  peloStream.DefinirValoresPadrao();
  copia.DefinirValoresPadrao();
  peloStream.CarregarDeStream(texto);
  config.CopiarPeloTexto(copia);
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& chave : grupo()) {
      SCOPED_TRACE(std::string(chave.Secao) + "." + std::string(chave.Chave));
      std::visit([&](auto* esperado, auto* obtido) {
        if constexpr (std::is_same_v<decltype(esperado), decltype(obtido)>) {
          EXPECT_EQ(*obtido, *esperado);
        } else {
          ADD_FAILURE() << "field types differ";
        }
      }, chave.Campo(peloStream), chave.Campo(copia));
    }
  }
}

// The copy trims the values in place instead of reading a text back: that
// holds only while every name reads back as it is written.
TEST_F(VeroRevaruzConfigTest, KeyNamesReadBackAsWritten) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& chave : grupo()) {
      for (std::string_view nome : {chave.Secao, chave.Chave}) {
        SCOPED_TRACE(std::string(nome));
        ASSERT_FALSE(nome.empty());
        EXPECT_GT(static_cast<unsigned char>(nome.front()), ' ');
        EXPECT_GT(static_cast<unsigned char>(nome.back()), ' ');
        EXPECT_EQ(nome.find_first_of("=\r\n"), std::string_view::npos);
        EXPECT_NE(nome.front(), ';');
        EXPECT_NE(nome.front(), '[');
      }
    }
  }
}

// A file saved with a byte-order mark, and one with LF or CR line ends.
TEST_F(VeroRevaruzConfigTest, LoadTakesMarkAndAnyLineEnd) {
  const std::pair<const char*, const char*> casos[] = {
      {"\xEF\xBB\xBF[VeroRevaruz]\r\nTCP_Porta=3601\r\n[ECF]\r\nPorta=COM3\r\n", "marca"},
      {"[VeroRevaruz]\nTCP_Porta=3601\n[ECF]\nPorta=COM3", "LF, sem quebra no fim"},
      {"[VeroRevaruz]\rTCP_Porta=3601\r[ECF]\rPorta=COM3\r", "CR"},
  };
  for (const auto& [texto, nome] : casos) {
    SCOPED_TRACE(nome);
    GravarTudo(ini, texto);
    TMonitorConfig config(ini);
    config.CarregarArquivo();
    EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 3601);
    EXPECT_EQ(config.ECF.Porta, "COM3");
  }
}

TEST_F(VeroRevaruzConfigTest, StreamLoadKeepsCurrentValuesOfMissingKeys) {
  TMonitorConfig config(ini);
  config.ECF.Porta = "COM5";
  config.VeroRevaruz.TCP_Porta = 1;
  std::stringstream entrada("\xEF\xBB\xBF[VeroRevaruz]\r\nTCP_Porta=3600\r\n");
  config.CarregarDeStream(entrada);
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 3600);
  EXPECT_EQ(config.ECF.Porta, "COM5");
}

TEST_F(VeroRevaruzConfigTest, DefaultFileOnlyWhereNothingStands) {
  TMonitorConfig config(ini);
  config.CriarArquivoPadrao();
  config.ECF.Porta = "COM2";
  config.SalvarArquivo();
  EXPECT_THROW(config.CriarArquivoPadrao(), vero::rtl::EFCreateError);
  TMonitorConfig lida(ini);
  lida.CarregarArquivo();
  EXPECT_EQ(lida.ECF.Porta, "COM2");
}

// A key read into a second field (LidaSemGravar) is the one exception, and
// another row must write it.
TEST_F(VeroRevaruzConfigTest, EveryRowAgreesWithItsFieldAndNoKeyIsListedTwice) {
  TMonitorConfig config(ini);
  std::vector<std::string> vistas, segundas;
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      EXPECT_TRUE(ChaveConsistente(config, c)) << c.Secao << " " << c.Chave;
      std::string nome = std::string(c.Secao) + "/" + std::string(c.Chave);
      for (char& ch : nome) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (c.Uso == TUsoChave::LidaSemGravar) {
        segundas.push_back(nome);
        continue;
      }
      EXPECT_EQ(std::count(vistas.begin(), vistas.end(), nome), 0) << nome;
      vistas.push_back(nome);
    }
  }
  for (const std::string& nome : segundas) EXPECT_EQ(std::count(vistas.begin(), vistas.end(), nome), 1) << nome;
}

}  // namespace
}  // namespace vero::monitor
