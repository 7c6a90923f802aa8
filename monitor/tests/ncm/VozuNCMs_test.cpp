// The NCM table and its commands against the portal's stand-in serving a
// small gzip-packed table: look-ups, the cache file with its date, the
// ".err" rename and the CSV export read back by Python's csv module.

#include "services/ncm/VozuNCMs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/ncm/VozuObjetoNcm.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;

const char* kCaminho = "/classif/api/publico/nomenclatura/download/json";

const char* kTabela = R"({"Data_Ultima_Atualizacao_NCM":"Vigente em 15/03/2024 conforme ato","Nomenclaturas":[
 {"Codigo":"01","Descricao":"Animais vivos.","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999",
  "Tipo_Ato_Ini":"Res Camex","Numero_Ato_Ini":"272","Ano_Ato_Ini":2021},
 {"Codigo":"0101.21.00","Descricao":"-- Reprodutores de raça pura","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999",
  "Tipo_Ato_Ini":"Res Camex","Numero_Ato_Ini":"272","Ano_Ato_Ini":2021},
 {"Codigo":"0101.29.00","Descricao":"-- Outros","Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999",
  "Tipo_Ato_Ini":"Res Camex","Numero_Ato_Ini":"272","Ano_Ato_Ini":2021},
 {"Codigo":"0102.21.10","Descricao":"<i>Prenhes</i> ou com cria ao pé","Data_Inicio":"01/04/2022",
  "Data_Fim":"","Tipo_Ato":"Res Gecex","Numero_Ato":"1","Ano_Ato":2020},
 {"Codigo":"8471.30.12","Descricao":"Computadores portáteis \"notebook\" de outros","Data_Inicio":
  "Vigente desde 01/04/2022 conforme ato","Data_Fim":"31/12/9999","Tipo_Ato_Ini":"Res","Numero_Ato_Ini":"5",
  "Ano_Ato_Ini":2022}]})";

class NCMTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    TResposta r{"GET", kCaminho, 200, kTabela, "application/json"};
    r.GzipCru = true;
    servidor_->Responder({r});
    Preparar(ncm_);
  }
  void Preparar(TVozuNCMs& n) const {
    n.UrlConsulta = servidor_->Base() + kCaminho;
    n.CacheArquivo = Cache();
  }
  std::string Cache() const { return (pasta_.Caminho() / "VozuNCM.json").string(); }
  std::string Executar(const std::string& linha) { return ExecutarComando(objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(objeto_, linha); }
  // A cache file holding the table, written the given number of days ago.
  void CacheDeDiasAtras(int dias) const {
    std::string t = kTabela;
    t.insert(1, "\"DataCache\":\"" + vero::foundation::FormatDateBr(vero::rtl::Date() - dias) + "\",");
    std::ofstream(Cache()) << t;
  }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  TVozuNCMs ncm_;
  TVozuObjetoNcm objeto_{nullptr, ncm_};
};

TEST_F(NCMTeste, ComandosDeConsulta) {
  EXPECT_EQ(Erro("NCM.Validar(0101)"), "O codigo do NCM deve conter 8 Caracteres");
  EXPECT_TRUE(servidor_->Pedidos().empty());
  EXPECT_EQ(Executar("NCM.Validar(0101.21.00)"), "NCM Valido");
  ASSERT_EQ(servidor_->Pedidos().size(), 1u);
  EXPECT_EQ(servidor_->Pedidos()[0]["cabecalhos"]["accept-encoding"], "deflate, gzip");
  EXPECT_EQ(Erro("NCM.Validar(01012200)"), "NCM Invalido");
  EXPECT_EQ(Executar("NCM.DescricaoNCM(01012100)"), "Reprodutores de raça pura");
  EXPECT_EQ(Erro("NCM.DescricaoNCM(0101.21.00)"), "Codigo NCM nao encontrado");
  EXPECT_EQ(Executar("NCM.DescricaoNCM(01)"), "Animais vivos.");
  EXPECT_EQ(Executar("NCM.DescricaoNCM(01022110)"), "Prenhes ou com cria ao pé");
  EXPECT_EQ(Erro("NCM.BuscarPorCodigo(010121)"), "Nenhum NCM encontrado com codigo: 010121");
  // Not itself in the table: the exact search finds nothing.
  EXPECT_EQ(Erro("NCM.BuscarPorCodigo( 0101 )"), "Nenhum NCM encontrado com codigo: 0101");
  EXPECT_EQ(ncm_.BuscarPorCodigo("0101", false), 2);
  EXPECT_EQ(Executar("NCM.BuscarPorCodigo(01)"),
            "01|Animais vivos.|01/04/2022|31/12/9999|Res Camex|272|2021\r\n"
            "01012100|Reprodutores de raça pura|01/04/2022|31/12/9999|Res Camex|272|2021\r\n"
            "01012900|Outros|01/04/2022|31/12/9999|Res Camex|272|2021\r\n"
            "01022110|Prenhes ou com cria ao pé|01/04/2022|30/12/1899|Res Gecex|1|2020\r\n");
  EXPECT_EQ(Erro("NCM.BuscarPorCodigo(\" \")"), "Filtro nao informado");
  EXPECT_EQ(servidor_->Pedidos().size(), 1u);
}

TEST_F(NCMTeste, BuscaPorDescricaoPorTipo) {
  struct {
    const char* texto;
    int tipo;
    int achados;
  } const casos[] = {
      {"outros", 0, 1}, {"OUTROS", 2, 2}, {"outros", 1, 2}, {"outros", 5, 2}, {"ANIMAIS", 2, 0}, {"vivos.", 2, 1},
  };
  for (const auto& c : casos) EXPECT_EQ(ncm_.BuscarPorDescricao(c.texto, static_cast<uint8_t>(c.tipo)), c.achados) << c.texto;
  EXPECT_EQ(Erro("NCM.BuscarPorDescricao(nada,1)"), "Nenhum NCM encontrado com descricao contendo a string 'nada'");
  EXPECT_EQ(Erro("NCM.BuscarPorDescricao(nada,2)"), "Nenhum NCM encontrado com descricao finalizada com a string 'nada'");
  EXPECT_EQ(Erro("NCM.BuscarPorDescricao(nada,3)"), "Nenhum NCM encontrado com descricao iniciando com a string 'nada'");
  EXPECT_EQ(Executar("NCM.BuscarPorDescricao(computadores)"),
            "84713012|Computadores portáteis \"notebook\" de outros|01/04/2022|31/12/9999|Res|5|2022\r\n");
  EXPECT_EQ(Erro("NCM.BuscarPorDescricao()"), "Filtro nao informado");
}

TEST_F(NCMTeste, CacheComDataEValidade) {
  ncm_.ObterNCMs();
  const std::string cache = Ler(Cache());
  EXPECT_NE(cache.find("\"DataCache\":\"" + vero::foundation::FormatDateBr(vero::rtl::Date()) + "\""), std::string::npos);
  EXPECT_EQ(vero::foundation::FormatDateBr(ncm_.DataUltimaAtualizacao), "15/03/2024");

  struct {
    int dias;
    bool baixa;
  } const casos[] = {{7, false}, {8, true}};
  for (const auto& c : casos) {
    CacheDeDiasAtras(c.dias);
    servidor_->LimparPedidos();
    TVozuNCMs outro;
    Preparar(outro);
    outro.CacheDiasValidade = 7;
    EXPECT_TRUE(outro.Validar("84713012")) << c.dias;
    EXPECT_EQ(servidor_->Pedidos().size(), c.baixa ? 1u : 0u) << c.dias;
    if (c.baixa) {
      EXPECT_NE(Ler(Cache()).find(vero::foundation::FormatDateBr(vero::rtl::Date())), std::string::npos);
    }
  }
}

TEST_F(NCMTeste, CacheInvalidoRenomeado) {
  std::ofstream(Cache()) << "{ nao e json";
  const std::string erro = Erro("NCM.Validar(84713012)");
  EXPECT_EQ(erro, "Cache local invalido. Renomeado para: '" + (pasta_.Caminho() / "VozuNCM.err").string() + "'");
  EXPECT_TRUE(fs::exists(pasta_.Caminho() / "VozuNCM.err"));
  EXPECT_EQ(Executar("NCM.Validar(84713012)"), "NCM Valido");
  EXPECT_EQ(servidor_->Pedidos().size(), 1u);
}

TEST_F(NCMTeste, JsonInvalidoSemCache) {
  servidor_->Responder({{"GET", kCaminho, 200, "<html>manutencao</html>", "text/html"}});
  EXPECT_EQ(Erro("NCM.ObterNCMs"), "Arquivo Json invalido");
}

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* campo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::stol(linha.substr(std::strlen(campo)));
  return -1;
}

// A packed table of some 64 KB standing for 64 MiB: unpacking stops at the
// answers' bound, memory never holds the rest, and nothing is cached.
TEST_F(NCMTeste, TabelaCompactadaAlemDoLimiteDaRespostaERecusada) {
  TResposta r{"GET", kCaminho, 200, "0123456789abcdef", "application/json"};
  r.GzipCru = true;
  r.Repetir = 4 << 20;
  servidor_->Responder({r});
  vero::foundation::DefinirLimiteResposta(size_t{1} << 20);
  std::ofstream zerar("/proc/self/clear_refs");
  const bool comPico = static_cast<bool>(zerar << "5" << std::flush);
  const long antes = StatusKiB("VmRSS:");
  const std::string erro = Erro("NCM.ObterNCMs");
  const long depois = comPico ? std::max(StatusKiB("VmHWM:"), StatusKiB("VmRSS:")) : StatusKiB("VmRSS:");
  vero::foundation::DefinirLimiteResposta(0);
  EXPECT_EQ(erro,
            "Resposta do servidor excede o tamanho máximo de 1048576 bytes (TamanhoMaximoResposta) ao ser descompactada");
  EXPECT_LT(depois - antes, 16L * 1024) << antes << " KiB -> " << depois << " KiB";
  EXPECT_FALSE(fs::exists(Cache()));
}

TEST_F(NCMTeste, TabelaDoHospedeiroESemFonte) {
  ncm_.OnGetJson = [](std::string& j) { j = R"({"Nomenclaturas":[{"Codigo":"9999.99.99","Descricao":"X"}]})"; };
  EXPECT_TRUE(ncm_.Validar("99999999"));
  EXPECT_TRUE(servidor_->Pedidos().empty());
  TVozuNCMs vazio;
  vazio.UrlConsulta.clear();
  vazio.CacheArquivo = (pasta_.Caminho() / "outro.json").string();
  EXPECT_EQ(vazio.BuscarPorDescricao("x", 1), 0);
  try {
    vazio.DescricaoNcm("01");
    FAIL();
  } catch (const EVozuNcmException& e) {
    EXPECT_STREQ(e.what(), "Codigo NCM nao encontrado");
  }
}

TEST_F(NCMTeste, ExportacaoCSVLidaPeloPython) {
  const std::string csv = (pasta_.Caminho() / "ncm.csv").string();
  EXPECT_EQ(Executar("NCM.BaixarLista(" + csv + ")"), "Arquivo salvo em: " + csv);
  const std::string lido = Rodar(std::string(VERO_PYTHON3) +
                                 " -c \"import csv,sys; r=list(csv.reader(open(sys.argv[1],encoding='utf-8'),"
                                 "delimiter=';')); print(len(r)); print(r[4][1]); print(r[3][3]+'|'+r[1][6])\" '" +
                                 csv + "'");
  EXPECT_EQ(lido, "5\nComputadores portáteis \"notebook\" de outros\n30/12/1899|2021\n");
  const std::string txt = (pasta_.Caminho() / "ncm.txt").string();
  Executar("NCM.BaixarLista(" + txt + ")");
  EXPECT_NE(Ler(txt).find(";Computadores portáteis \"notebook\" de outros;"), std::string::npos);
  EXPECT_EQ(Erro("NCM.BaixarLista"), "Nome do arquivo nao informado");
}

TEST(NCMRegras, DataEDescricao) {
  EXPECT_EQ(TratarCampoData(" 01/04/2022 "), "01/04/2022");
  EXPECT_EQ(TratarCampoData("Vigente desde 01/04/2022 conforme"), "01/04/2022");
  EXPECT_EQ(TratarCampoData("Ato 123 de 2022 e mais"), "1232022");
  EXPECT_EQ(LimparDescricao("-- Outros"), "Outros");
  EXPECT_EQ(LimparDescricao(". \"-x\""), "x\"");
  EXPECT_EQ(LimparDescricao(""), "");
}

}  // namespace
}  // namespace vero::services
