// The EXTRATOAPI family without the network: the answer records' text in
// each format, the parameters the query receives, the bank's choice kept in
// the configuration file, the list of banks and the names refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/statement/VozuLibExtratoAPIRespostas.h"
#include "monitor/statement/VozuObjetoExtratoAPI.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::services {
namespace {

using namespace statement;
using teste::ErroDoComando;
using teste::ExecutarComando;
using vero::monitor::TMonitorConfig;
using vero::monitor::TVozuLibCodificacao;
using vero::monitor::TVozuLibRespostaTipo;
using vero::rtl::EncodeDateTime;

// A component whose query records its arguments and answers with the
// entries the test put there.
class TExtratoDeTeste : public TVozuExtratoAPI {
 public:
  struct Pedido {
    std::string agencia, conta;
    vero::rtl::TDateTime inicio, fim;
    int32_t pagina, porPagina;
  };
  bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                        vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) override {
    pedidos.push_back({AAgencia, AConta, ADataInicio, ADataFim, APagina, ARegistrosPorPagina});
    return resultado;
  }
  std::vector<Pedido> pedidos;
  bool resultado = true;
};

void DoisLancamentos(TVozuExtratoAPI& api) {
  TVozuExtratoLancamentos& l = api.ExtratoConsultado().Lancamentos();
  TVozuExtratoLancamento* a = l.New();
  a->Identificador = "ID1";
  a->NumeroDocumento = "31";
  a->DataLancamento = EncodeDateTime(2024, 3, 5, 0, 0, 0, 0);
  a->DataMovimento = EncodeDateTime(2024, 3, 6, 10, 11, 12, 0);
  a->TipoOperacao = TVozuExtratoTipoOperacao::etoDebito;
  a->Descricao = "Tarifa";
  a->InfoComplementar = "mensal";
  a->Valor = 9.9;
  a->CPFCNPJ = "11222333000181";
  TVozuExtratoLancamento* b = l.New();
  b->Identificador = "ID2";
  b->TipoOperacao = TVozuExtratoTipoOperacao::etoCredito;
  b->Valor = 1250;
}

TEST(ExtratoResposta, TextoINIComZeroEDoisLancamentos) {
  TExtratoDeTeste api;
  TExtratoResposta vazio(TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  vazio.Processar(api);
  EXPECT_EQ(vazio.GerarTexto(), "[ExtratoLancamento]\r\nQuantidade=0\r\n");

  DoisLancamentos(api);
  TExtratoResposta r(TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  r.Processar(api);
  // Dates as date-times, empty when zero; the kind as its ordinal.
  EXPECT_EQ(r.GerarTexto(),
            "[ExtratoLancamento]\r\nQuantidade=2\r\n\r\n"
            "[Lancamento1]\r\nCPFCNPJ=11222333000181\r\nDataLancamento=05/03/2024\r\n"
            "DataMovimento=06/03/2024 10:11:12\r\nDescricao=Tarifa\r\nIdentificador=ID1\r\nInfoComplementar=mensal\r\n"
            "NumeroDocumento=31\r\nTipoOperacao=1\r\nValor=9,9\r\n\r\n"
            "[Lancamento2]\r\nCPFCNPJ=\r\nDataLancamento=\r\nDataMovimento=\r\nDescricao=\r\nIdentificador=ID2\r\n"
            "InfoComplementar=\r\nNumeroDocumento=\r\nTipoOperacao=2\r\nValor=1250\r\n");
}

TEST(ExtratoResposta, TextoJSONEXML) {
  TExtratoDeTeste api;
  DoisLancamentos(api);
  TExtratoResposta j(TVozuLibRespostaTipo::resJSON, TVozuLibCodificacao::codUTF8);
  j.Processar(api);
  const nlohmann::json lido = nlohmann::json::parse(j.GerarTexto());
  EXPECT_EQ(lido["ExtratoLancamento"]["Quantidade"], 2) << lido.dump();
  EXPECT_EQ(lido["ExtratoLancamento"]["Lancamento2"]["Identificador"], "ID2") << lido.dump();
  EXPECT_EQ(lido["ExtratoLancamento"]["Lancamento1"]["TipoOperacao"], 1) << lido.dump();
  TExtratoResposta x(TVozuLibRespostaTipo::resXML, TVozuLibCodificacao::codUTF8);
  x.Processar(api);
  const std::string texto = x.GerarTexto();
  EXPECT_NE(texto.find("<Quantidade>2</Quantidade>"), std::string::npos) << texto;
  EXPECT_NE(texto.find("<Lancamento1>"), std::string::npos) << texto;
}

class ObjetoExtratoAPI : public ::testing::Test {
 protected:
  vero::monitor::testes::PastaTemporaria pasta;
  TMonitorConfig config{pasta.Caminho() + "VeroRevaruz.ini"};
  TExtratoDeTeste api;
  TVozuObjetoExtratoAPI objeto{&config, api};
  void SetUp() override { config.CriarArquivoPadrao(); }
};

TEST_F(ObjetoExtratoAPI, ConsultarExtratoLeOsParametros) {
  DoisLancamentos(api);
  const std::string r = ExecutarComando(objeto, "EXTRATOAPI.ConsultarExtrato(0001,12345,05/03/2024,15/03/2024 23:59:58,3,20)");
  EXPECT_EQ(r.rfind("\r\n[ExtratoLancamento]\r\nQuantidade=2\r\n\r\n[Lancamento1]\r\n", 0), 0u) << r;
  ASSERT_EQ(api.pedidos.size(), 1u);
  EXPECT_EQ(api.pedidos[0].agencia, "0001");
  EXPECT_EQ(api.pedidos[0].conta, "12345");
  EXPECT_EQ(api.pedidos[0].inicio, EncodeDateTime(2024, 3, 5, 0, 0, 0, 0));
  EXPECT_EQ(api.pedidos[0].fim, EncodeDateTime(2024, 3, 15, 23, 59, 58, 0));
  EXPECT_EQ(api.pedidos[0].pagina, 3);
  EXPECT_EQ(api.pedidos[0].porPagina, 20);

  // Only agency and account: now to now, page 1 of 50; a text that is no
  // date or number takes the same defaults. The name matches in any case.
  for (const char* linha : {"EXTRATOAPI.consultarextrato(9,8)", "EXTRATOAPI.CONSULTAREXTRATO(9,8,ontem,x,um,dez)"}) {
    const vero::rtl::TDateTime antes = vero::rtl::Now();
    ExecutarComando(objeto, linha);
    const vero::rtl::TDateTime depois = vero::rtl::Now();
    const auto& p = api.pedidos.back();
    EXPECT_EQ(p.agencia, "9");
    EXPECT_GE(p.inicio, antes) << linha;
    EXPECT_LE(p.fim, depois) << linha;
    EXPECT_LE(p.inicio, p.fim) << linha;
    EXPECT_EQ(p.pagina, 1) << linha;
    EXPECT_EQ(p.porPagina, 50) << linha;
  }

  // Nothing read: an empty answer.
  api.resultado = false;
  EXPECT_EQ(ExecutarComando(objeto, "EXTRATOAPI.ConsultarExtrato(1,2)"), "");
}

TEST_F(ObjetoExtratoAPI, SelecionaBancoGravaAConfiguracao) {
  int gravacoes = 0;
  config.OnGravarConfig = [&](TMonitorConfig*) { ++gravacoes; };
  struct Caso {
    const char* parametro;
    const char* erro;
  } const recusados[] = {
      {"4", "Banco inválido [4], valores válidos [0..3]"},
      {"-1", "Banco inválido [-1], valores válidos [0..3]"},
      {"dois", "Banco inválido [dois], valores válidos [0..3]"},
      {"", "Banco inválido [], valores válidos [0..3]"},
  };
  for (const Caso& c : recusados)
    EXPECT_EQ(ErroDoComando(objeto, std::string("EXTRATOAPI.SelecionaBanco(") + c.parametro + ")"), c.erro);
  EXPECT_EQ(gravacoes, 0);
  EXPECT_EQ(vero::monitor::testes::LerTudo(config.NomeArquivo()).find("BancoConsulta=0\r\n") != std::string::npos, true);

  EXPECT_EQ(ExecutarComando(objeto, "EXTRATOAPI.selecionabanco(2)"), "");
  EXPECT_EQ(gravacoes, 1);
  TMonitorConfig relida(config.NomeArquivo());
  relida.CarregarArquivo();
  EXPECT_EQ(relida.ExtratoAPI.BancoConsulta, 2);
}

TEST_F(ObjetoExtratoAPI, ListaBancosENomesRecusados) {
  api.SetBancoConsulta(TVozuExtratoAPIBancoConsulta::bccSicoob);
  EXPECT_EQ(ExecutarComando(objeto, "EXTRATOAPI.ListaBancos"), "0-bccNenhum|1-bccBancoDoBrasil|2-bccInter|3-bccSicoob|");
  EXPECT_EQ(ErroDoComando(objeto, "EXTRATOAPI.Consultar(1,2)"), "Comando inválido (consultar)");
  EXPECT_EQ(ErroDoComando(objeto, "EXTRATOAPI.Ativo"), "Comando inválido (ativo)");
}

}  // namespace
}  // namespace vero::services
