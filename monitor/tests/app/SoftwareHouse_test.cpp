// "swh.ini" through the window: the page and the key go into the file
// enciphered and come back only under the same password and CNPJ.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "JanelaTeste.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/config/ArquivoSoftwareHouse.h"
#include "monitor/config/ValorCifrado.h"

namespace vero::monitor {
namespace {

constexpr const char* kChave =
    "-----BEGIN PRIVATE KEY-----\r\nMIIBVQIBADANBgkqhkiG9w0BAQEFAASCAT8wggE7AgEAAkEAteste\r\n-----END PRIVATE KEY-----";
constexpr const char* kInvalido = "Arquivo \"swh.ini\" inválido.";
constexpr const char* kSemChave = "Para trabalhar com RFD é necessário definir uma Chave Privada";

void GravarTudo(const std::string& arquivo, const std::string& texto) {
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << texto;
}

struct TCampoPagina {
  const char* Controle;
  const char* Valor;
};
constexpr TCampoPagina kPagina[] = {
    {"edSH_CNPJ", "11222333000181"},     {"edSH_RazaoSocial", "SOFTCASA SISTEMAS LTDA"},
    {"edSH_COO", "4321"},                {"edSH_IE", "110042490114"},
    {"edSH_IM", "99887766"},             {"edSH_Aplicativo", "CAIXAFACIL"},
    {"edSH_NumeroAP", "07"},             {"edSH_VersaoAP", "3.2.1"},
    {"edSH_Linha1", "LINHA UM DA CASA"}, {"edSH_Linha2", "SUPORTE ÀS VENDAS"},
    {"edSH_Site", "www.softcasa.example"},
};

class SoftwareHouse : public teste::JanelaTeste {
 public:
  std::string Arquivo() { return Pasta() + "swh.ini"; }

  // A store with the given password hash (none when below 1) and RFD.
  void Configurar(int hashSenha, bool rfd = false) {
    TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
    config.DefinirValoresPadrao();
    if (hashSenha > 0) config.VeroRevaruz.HashSenha = std::to_string(hashSenha);
    config.RFD.GerarRFD = rfd;
    config.SalvarArquivo();
  }

  // A window loaded from the store, as after a start.
  TFrmVeroRevaruz& NovaJanela() {
    fJanela.reset();
    Janela().CarregarConfiguracao(true);
    return Janela();
  }

  void PreencherPagina(const std::string& chave) {
    for (const TCampoPagina& c : kPagina) Controle<TEdit>(c.Controle).SetText(c.Valor);
    Controle<TMemo>("mRSAKey").SetText(chave);
  }

  vero::fiscal_printer::TVozuRFD& RFD() { return RFDDaFamiliaECF(Janela().ComponenteFamilia("ECF")); }

  std::string ChaveDoArquivo() {
    std::string chave = "lixo";
    Janela().LerChavePrivadaSwH(chave);
    return chave;
  }

  std::string ErroAoLer() {
    try {
      Janela().LerSoftwareHouse();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SoftwareHouse, GravaCifradoELeDeVolta) {
  Configurar(12345);
  NovaJanela();
  PreencherPagina(kChave + std::string("\r\n\r\n"));
  Janela().GravarSoftwareHouse();

  // Nothing of the page, the key or the check text is readable on disk.
  const std::string bruto = Ler(Arquivo());
  ASSERT_FALSE(bruto.empty());
  // (Two or four digits may turn up in any hexadecimal text.)
  for (const TCampoPagina& c : kPagina)
    if (std::string_view(c.Valor).size() > 5) {
      EXPECT_EQ(bruto.find(c.Valor), std::string::npos) << c.Controle;
    }
  for (const std::string& claro : {std::string("BEGIN PRIVATE KEY"), std::string("MIIBVQ"), std::string("-----"),
                                  std::string(kVerificaSwH)})
    EXPECT_EQ(bruto.find(claro), std::string::npos) << claro;
  vero::rtl::TMemIniFile ini(Arquivo());
  for (const char* chave : {"CNPJ", "Verifica", "RazaoSocial", "Site", "RSA"})
    EXPECT_TRUE(ini.ValueExists("SWH", chave)) << chave;

  // A new window reads it all back, into the page and the RFD.
  NovaJanela();
  for (const TCampoPagina& c : kPagina) EXPECT_EQ(Controle<TEdit>(c.Controle).Text(), c.Valor) << c.Controle;
  EXPECT_EQ(RFD().SH_CNPJ(), "11222333000181");
  EXPECT_EQ(RFD().SH_RazaoSocial(), "SOFTCASA SISTEMAS LTDA");
  EXPECT_EQ(RFD().SH_NomeAplicativo(), "CAIXAFACIL");
  EXPECT_EQ(RFD().SH_NumeroAplicativo(), "07");
  EXPECT_EQ(RFD().SH_VersaoAplicativo(), "3.2.1");
  EXPECT_EQ(RFD().SH_COO(), "4321");
  EXPECT_EQ(RFD().SH_Linha2(), "SUPORTE ÀS VENDAS");
  EXPECT_EQ(ChaveDoArquivo(), kChave);
  // The memo tells there is a key and shows none of it.
  const std::string memo = Controle<TMemo>("mRSAKey").Text();
  EXPECT_EQ(memo.rfind("- Chave válida encontrada no arquivo \"swh.ini\"", 0), 0u) << memo;
  EXPECT_EQ(memo.find("MIIBVQ"), std::string::npos);

  // Saving with that text in the memo leaves the file's key as it was.
  Janela().GravarSoftwareHouse();
  EXPECT_EQ(ChaveDoArquivo(), kChave);
}

// Each save writes the same values again. Whatever the file held, it ends
// as the file read, written over and saved whole gives it; a file that
// already holds those bytes is left as it stands (no new file).
TEST_F(SoftwareHouse, GravarDeNovoDeixaOsBytesDeUmaGravacaoInteira) {
  TDadosSwH dados;
  dados.CNPJ = "11222333000181";
  dados.RazaoSocial = "SOFTCASA SISTEMAS LTDA";
  dados.COO = "4321";
  dados.IE = "110042490114";
  dados.IM = "99887766";
  dados.Aplicativo = "CAIXAFACIL";
  dados.NumeroAplicativo = "07";
  dados.VersaoAplicativo = "3.2.1";
  dados.Linha1 = "LINHA UM DA CASA";
  dados.Linha2 = "SUPORTE ÀS VENDAS";
  dados.Site = "www.softcasa.example";
  auto trocar = [](std::string texto, const std::string& de, const std::string& para) {
    for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
      texto.replace(p, de.size(), para);
    return texto;
  };
  struct Caso {
    const char* Nome;
    std::function<std::string(const std::string&)> Arquivo;
    bool ComChave;
  };
  const Caso casos[] = {
      {"como gravado", [](const std::string& t) { return t; }, true},
      {"fins de linha LF", [&](const std::string& t) { return trocar(t, "\r\n", "\n"); }, true},
      {"marca BOM", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }, true},
      {"comentário e chave alheia",
       [&](const std::string& t) { return trocar(t, "[SWH]\r\n", "; nota\r\n[SWH]\r\nOutra=1\r\n"); }, true},
      {"sem chave no memo: o RSA antigo fica", [](const std::string& t) { return t; }, false},
      {"outro nome da empresa",
       [](const std::string& t) {
         vero::rtl::TMemIniFile ini;
         ini.LoadFromText(t);
         GravarValorCifrado(ini, "SWH", "RazaoSocial", "OUTRA",
                            SegundaChaveSwH("11222333000181", PrimeiraChaveSwH(12345)));
         return ini.GetText();
       },
       true},
  };
  Configurar(12345);
  NovaJanela();
  PreencherPagina(kChave);
  Janela().GravarSoftwareHouse();
  const std::string gravado = Ler(Arquivo());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    const std::string inicial = caso.Arquivo(gravado);
    GravarTudo(Arquivo(), inicial);
    // What reading the file, writing the values and saving it whole gives.
    const std::string copia = Pasta() + "swh-copia.ini";
    GravarTudo(copia, inicial);
    {
      vero::rtl::TMemIniFile ini(copia);
      GravarDadosSwH(ini, 12345, dados, caso.ComChave ? kChave : "");
      ini.UpdateFile();
    }
    const std::string esperado = Ler(copia);

    PreencherPagina(caso.ComChave ? kChave : "sem chave");
    struct stat antes {};
    ASSERT_EQ(::stat(Arquivo().c_str(), &antes), 0);
    Janela().GravarSoftwareHouse();
    EXPECT_EQ(Ler(Arquivo()), esperado);
    struct stat depois {};
    ASSERT_EQ(::stat(Arquivo().c_str(), &depois), 0);
    EXPECT_EQ(depois.st_ino == antes.st_ino, esperado == inicial);
    EXPECT_EQ(ChaveDoArquivo(), kChave);
  }
}

TEST_F(SoftwareHouse, ArquivoAusenteNaoEhErro) {
  Configurar(12345);
  NovaJanela();
  EXPECT_FALSE(std::filesystem::exists(Arquivo()));
  EXPECT_EQ(ErroAoLer(), "");
  EXPECT_EQ(Controle<TEdit>("edSH_CNPJ").Text(), "");
  EXPECT_EQ(ChaveDoArquivo(), "");
}

// Every way the file stops matching: the check fails, the load stops and the
// key reads as empty.
TEST_F(SoftwareHouse, SenhaTrocadaOuArquivoAlteradoInvalidam) {
  struct Caso {
    const char* Nome;
    std::function<void(SoftwareHouse&)> Estragar;
  };
  const Caso casos[] = {
      {"outra senha", [](SoftwareHouse& t) { t.Configurar(54321); }},
      {"sem senha", [](SoftwareHouse& t) { t.Configurar(0); }},
      {"CNPJ editado",
       [](SoftwareHouse& t) {
         vero::rtl::TMemIniFile ini(t.Arquivo());
         GravarValorCifrado(ini, "SWH", "CNPJ", "99888777000166", PrimeiraChaveSwH(12345));
         ini.UpdateFile();
       }},
      {"Verifica danificado",
       [](SoftwareHouse& t) {
         vero::rtl::TMemIniFile ini(t.Arquivo());
         std::string v = ini.ReadString("SWH", "Verifica", "");
         ASSERT_GE(v.size(), 4u);
         v[2] = v[2] == '0' ? '1' : '0';
         ini.WriteString("SWH", "Verifica", v);
         ini.UpdateFile();
       }},
      {"Verifica apagado",
       [](SoftwareHouse& t) {
         vero::rtl::TMemIniFile ini(t.Arquivo());
         ini.DeleteKey("SWH", "Verifica");
         ini.UpdateFile();
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    std::filesystem::remove(Arquivo());
    Configurar(12345);
    NovaJanela();
    PreencherPagina(kChave);
    Janela().GravarSoftwareHouse();
    caso.Estragar(*this);

    fJanela.reset();
    try {
      Janela().CarregarConfiguracao(true);
      ADD_FAILURE() << "carregou";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), kInvalido);
    }
    EXPECT_EQ(RFD().SH_RazaoSocial(), "");
    EXPECT_EQ(ChaveDoArquivo(), "");
  }
}

TEST_F(SoftwareHouse, RFDSemChaveRecusaAGravacao) {
  Configurar(12345, true);
  NovaJanela();
  ASSERT_TRUE(Controle<TCheckBox>("chRFD").Checked());
  PreencherPagina("");
  try {
    Janela().GravarSoftwareHouse();
    ADD_FAILURE() << "gravou";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), kSemChave);
  }
  EXPECT_EQ(Controle<TPageControl>("pgSwHouse").ActivePageIndex(), 1);
  EXPECT_EQ(ChaveDoArquivo(), "");
  for (const std::string& l : LinhasLog()) EXPECT_EQ(l.find("Dados da Sw.House"), std::string::npos) << l;

  // The configuration save is refused with it, the store's file untouched.
  const std::string antes = Ler(Pasta() + "VeroRevaruz.ini");
  Controle<TEdit>("edPortaTCP").SetText("3999");
  EXPECT_THROW(Janela().SalvarConfiguracao(), std::exception);
  EXPECT_EQ(Ler(Pasta() + "VeroRevaruz.ini"), antes);

  // With a key in the memo both go through.
  Controle<TMemo>("mRSAKey").SetText(kChave);
  Janela().SalvarConfiguracao();
  EXPECT_EQ(ChaveDoArquivo(), kChave);
}

TEST_F(SoftwareHouse, ChaveDaAssinaturaVemDoArquivoOuDoMemo) {
  Configurar(12345);
  NovaJanela();
  std::string chave;
  // Nothing anywhere: the missing-key error.
  try {
    Janela().VozuEAD1GetChavePrivada(chave);
    ADD_FAILURE() << "sem chave";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Chave RSA Privada não especificada.\r\n", 0), 0u) << e.what();
  }
  // A memo that is no PEM block gives none either.
  Controle<TMemo>("mRSAKey").SetText("MIIBVQ sem cabecalho");
  EXPECT_THROW(Janela().VozuEAD1GetChavePrivada(chave), std::exception);
  // A PEM block in the memo is the key while the file has none.
  Controle<TMemo>("mRSAKey").SetText(kChave);
  Janela().VozuEAD1GetChavePrivada(chave);
  EXPECT_EQ(vero::rtl::Trim(chave), kChave);
}

}  // namespace
}  // namespace vero::monitor
