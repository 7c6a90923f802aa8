// The pages' save and the load it triggers: a file read and written back
// untouched stays byte for byte what it was, edits come back after a
// reload, a refused check writes nothing, and a new password keeps the
// private key of "swh.ini" readable.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "ConfiguracaoCompleta.h"
#include "JanelaTeste.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/app/GravarConfiguracao.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/config/ArquivoSoftwareHouse.h"
#include "monitor/config/ConfigChave.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor {
namespace {

using teste::ChaveDoStore;

constexpr const char* kChave =
    "-----BEGIN PRIVATE KEY-----\r\nMIIBVQIBADANBgkqhkiG9w0BAQEFAASCAT8wggE7AgEAAkEAteste\r\n-----END PRIVATE KEY-----";

std::string OitoDigitos(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%08d", valor);
  return texto;
}

class GravarConfiguracao : public teste::JanelaTeste {
 protected:
  std::string Ini() { return Pasta() + "VeroRevaruz.ini"; }

  // The keys whose value the fixture cannot choose freely: the second
  // radio button of a group can only be ticked instead of the first.
  std::set<std::string> fPresos;

  // A non-default value for every key the map shows, each of a kind its
  // control can show back; written by a store, then given a person's
  // comment, a comment inside a section and a section of their own.
  std::string Fixture() {
    teste::TConfiguracaoCompleta c = teste::ConfiguracaoCompleta(Janela().Controles(), Pasta());
    for (const std::string& falha : c.Falhas) ADD_FAILURE() << falha;
    fPresos = std::move(c.Presos);
    return c.Texto;
  }

  // The page as after a start, the key the RFD needs in its memo.
  void Carregar() {
    Janela().CarregarConfiguracao(true);
    Controle<TMemo>("mRSAKey").SetText(kChave);
  }

  std::unique_ptr<TMonitorConfig> Lido() {
    auto c = std::make_unique<TMonitorConfig>(Ini());
    c->CarregarArquivo();
    return c;
  }
};

TEST_F(GravarConfiguracao, LoadThenSaveGivesTheSameBytes) {
  const std::string fixture = Fixture();
  {
    // Every key the map shows really is off its default.
    TMonitorConfig padrao(Ini());
    padrao.DefinirValoresPadrao();
    std::unique_ptr<TMonitorConfig> lido = Lido();
    for (const TMapaChave& e : MapaChaves()) {
      const std::string nome = std::string(e.Secao) + "." + std::string(e.Chave);
      if (fPresos.count(nome) != 0) continue;
      const TChaveConfig* chave = ChaveDoStore(e.Secao, e.Chave);
      ASSERT_NE(chave, nullptr) << nome;
      std::visit([&](auto* a) { EXPECT_NE(*a, *std::get<decltype(a)>(chave->Campo(padrao))) << nome; },
                 chave->Campo(*lido));
    }
  }
  Carregar();
  Janela().GravarConfiguracao();
  EXPECT_EQ(Ler(Ini()), fixture);
  EXPECT_FALSE(Janela().Fechada()) << "no channel changed";

  // The reload the save triggered shows the same, and saves the same.
  Janela().GravarConfiguracao();
  EXPECT_EQ(Ler(Ini()), fixture);
  fJanela.reset();
  Carregar();
  Janela().GravarConfiguracao();
  EXPECT_EQ(Ler(Ini()), fixture);
}

// A key's value put in the file's own text: the line "chave=..." of the
// section, as a person edits it; the test fails when there is none.
std::string ComValor(std::string texto, const std::string& secao, const std::string& chave, const std::string& valor) {
  const size_t inicio = texto.find("[" + secao + "]\r\n");
  if (inicio == std::string::npos) {
    ADD_FAILURE() << "no section " << secao;
    return texto;
  }
  const size_t linha = texto.find("\r\n" + chave + "=", inicio);
  const size_t proxima = texto.find("\r\n[", inicio + 1);
  if (linha == std::string::npos || (proxima != std::string::npos && linha > proxima)) {
    ADD_FAILURE() << "no key " << secao << "." << chave;
    return texto;
  }
  const size_t valorInicio = linha + 2 + chave.size() + 1;
  return texto.replace(valorInicio, texto.find("\r\n", valorInicio) - valorInicio, valor);
}

// Settings opened and saved at once by their button, no edits: the file
// stays byte for byte what it was. Also for values no item, box or
// component shows as they are: a printer the list lacks, no item chosen,
// a reader "Sem Leitor", the library keys that follow SSLLib.
TEST_F(GravarConfiguracao, OpenedAndSavedWithNoEditsTheFileKeepsItsBytes) {
  // The file a first start writes.
  Janela().CarregarConfiguracao(true);
  const std::string padrao = Ler(Ini());
  ASSERT_FALSE(padrao.empty());
  fJanela.reset();

  const struct {
    const char* nome;
    std::vector<std::array<std::string, 3>> chaves;
  } casos[] = {
      {"o arquivo padrão", {}},
      {"como uma pessoa escreveu",
       {{"Certificado", "CryptLib", "0"},
        {"Certificado", "HttpLib", "0"},
        {"Certificado", "XmlSignLib", "0"},
        {"LCB", "Porta", "Sem Leitor"},
        {"Geral", "Impressora", "0"},
        {"NFCe", "ImpressoraPadrao", "0"},
        {"BOLETO", "RespEmis", "-1"}}},
      {"impressoras que a lista não tem e bibliotecas misturadas",
       {{"Certificado", "SSLLib", "1"},
        {"Certificado", "CryptLib", "3"},
        {"Geral", "Impressora", "Balcão antiga"},
        {"NFCe", "ImpressoraPadrao", "Caixa 2"},
        {"BOLETO", "RespEmis", "7"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::string texto = padrao;
    for (const auto& [secao, chave, valor] : caso.chaves) texto = ComValor(texto, secao, chave, valor);
    EscreverIni(texto);
    Carregar();
    Controle<TButton>("bConfig").Click();
    ASSERT_TRUE(Controle<TControle>("pConfig").Visible());
    Controle<TButton>("bConfig").Click();
    EXPECT_FALSE(Controle<TControle>("pConfig").Visible()) << "saved and left";
    const std::string gravado = Ler(Ini());
    EXPECT_EQ(gravado, texto);
    if (gravado != texto) {
      // The lines that differ, to read the fault.
      vero::rtl::TStringList a, b;
      a.SetText(texto);
      b.SetText(gravado);
      for (int i = 0; i < std::min(a.Count(), b.Count()); ++i) {
        if (a[i] != b[i]) ADD_FAILURE() << "line " << i + 1 << ": " << a[i] << " -> " << b[i];
      }
    }
    fJanela.reset();
  }

  // An edit of one of them is written, and only it.
  const std::string texto = ComValor(ComValor(padrao, "BOLETO", "RespEmis", "-1"), "Geral", "Impressora", "0");
  EscreverIni(texto);
  Carregar();
  Controle<TButton>("bConfig").Click();
  Controle<TComboBox>("cbxBOLEmissao").SetItemIndex(1);
  Controle<TButton>("bConfig").Click();
  EXPECT_EQ(Ler(Ini()), ComValor(texto, "BOLETO", "RespEmis", "1"));
}

TEST_F(GravarConfiguracao, EditsSurviveAReload) {
  Fixture();
  Carregar();
  struct TEdicao {
    const char* Controle;
    const char* Texto;
    const char* Secao;
    const char* Chave;
    const char* Gravado;
  };
  // The texts that are no numbers take the save's own defaults.
  const TEdicao edicoes[] = {
      {"edPortaTCP", "4001", "VeroRevaruz", "TCP_Porta", "4001"},
      {"edTimeOutTCP", "", "VeroRevaruz", "TCP_TimeOut", "10000"},
      {"edLogArq", "outro.log", "VeroRevaruz", "Arquivo_Log", "outro.log"},
      {"cbECFPorta", "/dev/ttyS3", "ECF", "Porta", "/dev/ttyS3"},
      {"eTemperatura", "25", "ETQ", "Temperatura", "25"},
      {"eVelocidade", "", "ETQ", "Velocidade", "-1"},
      {"eMargemEsquerda", "x", "ETQ", "MargemEsquerda", "10"},
      {"eCopias", "", "ETQ", "Copias", "1"},
      {"eAvanco", "", "ETQ", "Avanco", "0"},
      {"edTCPort", "", "TC", "TCP_Porta", "6500"},
  };
  TControles& k = Janela().Controles();
  for (const TEdicao& e : edicoes) {
    if (auto* edit = dynamic_cast<TEdit*>(k.Encontrar(e.Controle))) {
      edit->SetText(e.Texto);
    } else {
      k.Obter<TComboBox>(e.Controle).SetText(e.Texto);
    }
  }
  const bool ansi = Controle<TCheckBox>("chbTCPANSI").Checked();
  Controle<TCheckBox>("chbTCPANSI").SetChecked(!ansi);
  Controle<TComboBox>("cbTipoResposta").SetItemIndex(2);
  Controle<TComboBox>("cbECFModelo").SetItemIndex(0);  // "Procurar" is model 0 too

  Janela().GravarConfiguracao();

  vero::rtl::TMemIniFile ini(Ini());
  for (const TEdicao& e : edicoes) EXPECT_EQ(ini.ReadString(e.Secao, e.Chave, "?"), e.Gravado) << e.Chave;
  EXPECT_EQ(ini.ReadString("ECF", "Modelo", "?"), "0");
  EXPECT_EQ(ini.ReadString("MinhaLoja", "Filial", "?"), "Centro");

  fJanela.reset();
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "4001");
  EXPECT_EQ(Controle<TEdit>("edTimeOutTCP").Text(), "10000");
  EXPECT_EQ(Controle<TComboBox>("cbECFPorta").Text(), "/dev/ttyS3");
  EXPECT_EQ(Controle<TEdit>("eTemperatura").Text(), "25");
  EXPECT_EQ(Controle<TEdit>("eCopias").Text(), "1");
  EXPECT_EQ(Controle<TCheckBox>("chbTCPANSI").Checked(), !ansi);
  EXPECT_EQ(Controle<TComboBox>("cbTipoResposta").ItemIndex(), 2);
  EXPECT_EQ(Controle<TComboBox>("cbECFModelo").ItemIndex(), 1);
  EXPECT_EQ(Janela().TcpServer().Port(), "4001");
}

TEST_F(GravarConfiguracao, HeadlessSaveWritesWhatThePagesSaveWrites) {
  const std::string fixture = Fixture();
  const auto editar = [this] {
    Controle<TEdit>("edPortaTCP").SetText("4444");
    Controle<TEdit>("eCopias").SetText("");
    Controle<TComboBox>("cbLCBPorta").SetText("/dev/ttyUSB1");
    Controle<TSpinEdit>("seColunas").SetValue(56);
  };
  Carregar();
  editar();
  Janela().GravarConfiguracao();
  const std::string janela = Ler(Ini());
  EXPECT_NE(janela, fixture);

  EscreverIni(fixture);
  fJanela.reset();
  Carregar();
  editar();
  Janela().SalvarConfiguracao();
  EXPECT_EQ(Ler(Ini()), janela);
}

TEST_F(GravarConfiguracao, RefusedChecksWriteNothingAndKeepTheEdits) {
  struct TCaso {
    const char* Nome;
    void (*Preparar)(TControles& k, const std::string& pasta);
    const char* Mensagem;
  };
  const TCaso casos[] = {
      {"input folder missing",
       [](TControles& k, const std::string& pasta) {
         // Ticked while both folders are there, as the box allows.
         k.Obter<TEdit>("edEntTXT").SetText(pasta + "ent");
         k.Obter<TEdit>("edSaiTXT").SetText(pasta + "sai");
         k.Obter<TCheckBox>("cbMonitorarPasta").SetChecked(true);
         k.Obter<TEdit>("edEntTXT").SetText(pasta + "nao-existe");
       },
       "Diretorio para monitorar pasta não encontrado! Verifique os Campos: Entrada, Saida."},
      {"answer folder missing",
       [](TControles& k, const std::string& pasta) {
         k.Obter<TEdit>("edEntTXT").SetText(pasta + "ent");
         k.Obter<TEdit>("edSaiTXT").SetText(pasta + "sai");
         k.Obter<TCheckBox>("cbMonitorarPasta").SetChecked(true);
         k.Obter<TEdit>("edSaiTXT").SetText(pasta + "nao-existe");
       },
       "Diretorio para monitorar pasta não encontrado! Verifique os Campos: Entrada, Saida."},
      {"RFD without a password",
       [](TControles& k, const std::string&) {
         k.Obter<TPanel>("pConfig").SetVisible(true);
         k.Obter<TCheckBox>("chRFD").SetChecked(true);
         k.Obter<TCheckBox>("cbSenha").SetChecked(false);
       },
       "Para trabalhar com RFD é necessário definir uma Senha para proteger sua Chave Privada"},
  };
  std::filesystem::create_directories(Pasta() + "ent");
  std::filesystem::create_directories(Pasta() + "sai");
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    fJanela.reset();
    std::filesystem::remove(Pasta() + "swh.ini");
    EscreverIni("; minha\r\n[VeroRevaruz]\r\nTCP_Porta=3500\r\nMonitorarPasta=0\r\n");
    const std::string antes = Ler(Ini());
    Janela().CarregarConfiguracao(true);
    Controle<TEdit>("edPortaTCP").SetText("4002");
    Controle<TEdit>("edSH_RazaoSocial").SetText("CASA NOVA");
    c.Preparar(Janela().Controles(), Pasta());
    try {
      Janela().GravarConfiguracao();
      ADD_FAILURE() << "saved";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.Mensagem);
    }
    EXPECT_EQ(Ler(Ini()), antes);
    EXPECT_FALSE(std::filesystem::exists(Pasta() + "swh.ini"));
    EXPECT_FALSE(Controle<TCheckBox>("cbMonitorarPasta").Checked());
    EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "4002");
    EXPECT_EQ(Controle<TEdit>("edSH_RazaoSocial").Text(), "CASA NOVA");
  }
  EXPECT_TRUE(Controle<TCheckBox>("cbSenha").Checked()) << "the password box is offered";
}

TEST(DocumentoBeneficiario, TheValidatorFormatsOrRefuses) {
  struct TCaso {
    const char* Documento;
    int Pessoa;
    const char* Formatado;  // nullptr: refused
  };
  const TCaso casos[] = {
      {"11222333000181", 1, "11.222.333/0001-81"},
      {"11.222.333/0001-81", 2, "11.222.333/0001-81"},
      {"11222333000182", 1, nullptr},
      {"52998224725", 0, "529.982.247-25"},
      {"52998224725", 1, nullptr},  // a CPF where a CNPJ is asked for
      {"52998224724", 0, nullptr},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Documento);
    if (c.Formatado) {
      EXPECT_EQ(DocumentoBeneficiarioFormatado(c.Documento, c.Pessoa), c.Formatado);
    } else {
      EXPECT_THROW(DocumentoBeneficiarioFormatado(c.Documento, c.Pessoa), std::exception);
    }
  }
}

TEST_F(GravarConfiguracao, NewPasswordKeepsThePrivateKeyReadable) {
  {
    TMonitorConfig config(Ini());
    config.DefinirValoresPadrao();
    config.VeroRevaruz.HashSenha = "00012345";
    config.RFD.GerarRFD = true;
    config.SalvarArquivo();
  }
  Janela().CarregarConfiguracao(true);
  Controle<TEdit>("edSH_CNPJ").SetText("11222333000181");
  Controle<TMemo>("mRSAKey").SetText(kChave);
  Janela().GravarConfiguracao();

  // A later session: the memo shows the fixed text, a new password is typed.
  fJanela.reset();
  Janela().CarregarConfiguracao(true);
  ASSERT_EQ(Controle<TEdit>("edSenha").Text(), "LEZRVYHA");
  ASSERT_NE(Controle<TMemo>("mRSAKey").Text().rfind("-----", 0), 0u);
  Controle<TEdit>("edSenha").SetText("nova senha");
  Janela().GravarConfiguracao();  // RFD on: refused if the key were lost

  const int nova = vero::foundation::CalcularCRC16("nova senha");
  EXPECT_EQ(Janela().HashSenha(), nova);
  EXPECT_EQ(Lido()->VeroRevaruz.HashSenha, OitoDigitos(nova));
  vero::rtl::TMemIniFile swh(Pasta() + "swh.ini");
  EXPECT_EQ(LerRSASwH(swh, nova), kChave);
  EXPECT_EQ(LerRSASwH(swh, 12345), "") << "the old keys read nothing now";
  std::string chave;
  Janela().LerChavePrivadaSwH(chave);
  EXPECT_EQ(chave, kChave);
}

TEST_F(GravarConfiguracao, AChannelChangeEndsTheProgram) {
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nModo_TXT=0\r\n");
  Janela().CarregarConfiguracao(true);
  Janela().GravarConfiguracao();
  EXPECT_TRUE(fHost.Caixas.empty());
  EXPECT_FALSE(Janela().Fechada());

  Controle<TRadioButton>("rbTXT").SetChecked(true);
  Janela().GravarConfiguracao();
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Titulo, "VeroRevaruz");
  EXPECT_EQ(fHost.Caixas[0].Texto,
            "Configurações de inicialização do ZariDozuzezORUR foram modificadas\r\n\r\nSerá necessário reinicar o "
            "ZariDozuzezORUR");
  EXPECT_TRUE(Janela().Fechada());
  EXPECT_EQ(vero::rtl::TMemIniFile(Ini()).ReadString("VeroRevaruz", "Modo_TXT", ""), "1") << "saved first";
}


TEST_F(GravarConfiguracao, AReloadGivesTheReceiptPrinterItsStateBack) {
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\n");
  Janela().CarregarConfiguracao(true);
  auto& nfe = static_cast<TNFeDoMonitor&>(*Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE"));
  vero::devices::TVozuDevice& impressora = nfe.VozuPosPrinter1.Device();
  impressora.SetPorta(Pasta() + "recibo.txt");
  impressora.Ativar();
  ASSERT_TRUE(impressora.Ativo());
  Janela().GravarConfiguracao();  // its reload switches the device off and on again
  EXPECT_TRUE(impressora.Ativo());
  impressora.Desativar();
  Janela().CarregarConfiguracao(false);
  EXPECT_FALSE(impressora.Ativo()) << "one that was off stays off";
}

// One key shown by two boxes the other way round (the SAT receipt by
// report or on the ESC/POS printer): whichever box the person changes, the
// save keeps that choice and the reload shows it.
TEST_F(GravarConfiguracao, EitherBoxOfAKeyShownTwiceIsSaved) {
  struct TCaso {
    const char* Guardado;  // UsarFortes before
    const char* Caixa;     // the box changed; nullptr for none
    bool Marcar;
    const char* Gravado;
  };
  const TCaso casos[] = {
      {"1", "cbUsarFortes", false, "0"}, {"1", "cbUsarEscPos", true, "0"}, {"1", nullptr, false, "1"},
      {"0", "cbUsarEscPos", false, "1"}, {"0", "cbUsarFortes", true, "1"}, {"0", nullptr, false, "0"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.Guardado) + " " + (c.Caixa ? c.Caixa : "-") + (c.Marcar ? " on" : " off"));
    fJanela.reset();
    EscreverIni(std::string("[VeroRevaruz]\r\nModo_TCP=1\r\n[SATFortes]\r\nUsarFortes=") + c.Guardado + "\r\n");
    Janela().CarregarConfiguracao(true);
    ASSERT_EQ(Controle<TCheckBox>("cbUsarFortes").Checked(), std::string(c.Guardado) == "1");
    ASSERT_EQ(Controle<TCheckBox>("cbUsarEscPos").Checked(), std::string(c.Guardado) == "0");
    if (c.Caixa) Controle<TCheckBox>(c.Caixa).SetChecked(c.Marcar);
    Janela().GravarConfiguracao();
    vero::rtl::TMemIniFile ini(Ini());
    EXPECT_EQ(ini.ReadString("SATFortes", "UsarFortes", "?"), c.Gravado);
    EXPECT_EQ(Controle<TCheckBox>("cbUsarFortes").Checked(), std::string(c.Gravado) == "1");
    EXPECT_EQ(Controle<TCheckBox>("cbUsarEscPos").Checked(), std::string(c.Gravado) == "0");
  }
}

}  // namespace
}  // namespace vero::monitor
