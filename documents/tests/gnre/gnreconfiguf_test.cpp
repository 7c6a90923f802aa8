// A State's GNRE configuration: the query judged by the layout-1 schema of
// "TConsultaConfigUf", and the answer "TConfigUf" (with "ns1:" prefixes)
// read field by field, revenue codes and their lists included.

#include <gtest/gtest.h>

#include <string>

#include "documents/gnre/GNREConfigUF.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1/";
const std::string kDados = std::string(VERO_SOURCE_DIR) + "/documents/tests/gnre/dados/";

// xmllint's verdict on the text against a schema of layout 1.
std::string Xmllint(const std::string& texto, const std::string& esquema) {
  vero::testsupport::TToolSandbox caixa{"vero-gnre-cfg"};
  caixa.Write("doc.xml", texto);
  const auto r = caixa.Run("xmllint --noout --schema '" + kEsquemas + esquema + "' doc.xml 2>&1");
  return r.exitCode == 0 ? "ok" : caixa.Read("tool-err.txt") + r.output;
}

const char* const kAbertura = "<TConsultaConfigUf xmlns=\"http://www.gnre.pe.gov.br\">";

TEST(ConsultaConfigUF, PedidoPassaNoEsquema) {
  const struct {
    int32_t receita;
    const char* courier;
    const char* miolo;
  } casos[] = {
      {0, "S", ""},
      {100010, "S", "<receita>100010</receita>"},
      {555, "", "<receita>000555</receita>"},
      {100056, "S", "<receita  courier=\"S\" >100056</receita>"},
      {100056, "s", "<receita  courier=\"S\" >100056</receita>"},
      {100056, "N", "<receita  courier=\"N\" >100056</receita>"},
      {100056, "", "<receita  courier=\"N\" >100056</receita>"},
  };
  for (const auto& c : casos) {
    TConsConfigUF pedido;
    pedido.uf = "SP";
    pedido.ambiente = TVozuTipoAmbiente::taHomologacao;
    pedido.receita = c.receita;
    pedido.courier = c.courier;
    EXPECT_TRUE(pedido.GerarXML()) << c.receita;
    const std::string xml = pedido.Gerador().ArquivoFormatoXML();
    EXPECT_EQ(xml, std::string(kAbertura) + "<ambiente>2</ambiente><uf>SP</uf>" + c.miolo + "</TConsultaConfigUf>")
        << c.receita << " " << c.courier;
    EXPECT_EQ(Xmllint(xml, "consulta_config_uf_v1.00.xsd"), "ok") << xml;
  }
}

TEST(ConsultaConfigUF, UfForaDoTamanhoGeraAlertaMasEscreve) {
  const struct {
    const char* uf;
    const char* alerta;
  } casos[] = {
      {"", "Nenhum valor informado"},
      {"S", "Tamanho menor que o mínimo permitido [S]"},
      {"SPX", "Tamanho maior que o máximo permitido [SPX]"},
  };
  for (const auto& c : casos) {
    TConsConfigUF pedido;
    pedido.uf = c.uf;
    EXPECT_FALSE(pedido.GerarXML()) << c.uf;
    ASSERT_EQ(pedido.Gerador().ListaDeAlertas().Count(), 1) << c.uf;
    EXPECT_NE(pedido.Gerador().ListaDeAlertas().Strings(0).find(c.alerta), std::string::npos)
        << pedido.Gerador().ListaDeAlertas().Strings(0);
    EXPECT_NE(pedido.Gerador().ListaDeAlertas().Strings(0).find("Sigla da UF"), std::string::npos);
    EXPECT_NE(pedido.Gerador().ArquivoFormatoXML().find("<ambiente>1</ambiente>"), std::string::npos);
  }
  // A later run starts from an empty text.
  TConsConfigUF pedido;
  pedido.uf = "PE";
  ASSERT_TRUE(pedido.GerarXML());
  ASSERT_TRUE(pedido.GerarXML());
  EXPECT_EQ(pedido.Gerador().ArquivoFormatoXML(),
            std::string(kAbertura) + "<ambiente>1</ambiente><uf>PE</uf></TConsultaConfigUf>");
}

TEST(RetornoConfigUF, RespostaLidaCampoACampo) {
  const std::string resposta = vero::testsupport::ReadWholeFile(kDados + "configuf-sp.xml");
  // The fixture is itself a valid answer of layout 1.
  ASSERT_EQ(Xmllint(resposta, "config_uf_v1.00.xsd"), "ok");

  TTConfigUf r;
  r.Leitor().SetArquivo(resposta);
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ambiente, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(r.Uf, "SP");
  EXPECT_EQ(r.codigo, 450);
  EXPECT_EQ(r.descricao, "Consulta da configuração da UF realizada com sucesso");
  EXPECT_EQ(r.exigeUfFavorecida, "S");
  EXPECT_EQ(r.exigeReceita, "S");
  EXPECT_EQ(r.enderecoObr.emitCpf, "");
  EXPECT_EQ(r.enderecoObr.emitCnpj, "");
  // The summary is the first revenue code's, the second differing.
  EXPECT_EQ(r.exigeDetalhamentoReceita, "S");
  EXPECT_EQ(r.exigeProduto, "S");
  EXPECT_EQ(r.exigePeriodoReferencia, "S");
  EXPECT_EQ(r.exigePeriodoApuracao, "S");
  EXPECT_EQ(r.exigeParcela, "N");
  EXPECT_EQ(r.exigeDocumentoOrigem, "S");
  EXPECT_EQ(r.exigeContribuinteDestinatario, "N");
  // Taken from the revenue codes only, where layout 1 has none of these.
  EXPECT_EQ(r.exigeContribuinteEmitente, "");
  EXPECT_EQ(r.exigeDataVencimento, "");
  EXPECT_EQ(r.exigeDataPagamento, "");
  EXPECT_EQ(r.exigeConvenio, "");

  const TRetInfReceitaCollection& lista = r.receitas.Lista();
  ASSERT_EQ(lista.Count(), 2);
  const TRetInfReceitaCollectionItem& a = *lista[0];
  EXPECT_EQ(a.receita.codigo, 100099);
  EXPECT_EQ(a.receita.descricao, "ICMS Substituicao Tributaria por Operacao");
  EXPECT_EQ(a.receita.courier, "");
  EXPECT_EQ(a.receita.exigeDetalhamentoReceita, "S");
  EXPECT_EQ(a.receita.exigeProduto, "S");
  EXPECT_EQ(a.receita.exigePeriodoReferencia, "S");
  EXPECT_EQ(a.receita.exigePeriodoApuracao, "S");
  EXPECT_EQ(a.receita.exigeParcela, "N");
  EXPECT_EQ(a.receita.valorExigido, "P");
  EXPECT_EQ(a.receita.exigeDocumentoOrigem, "S");
  EXPECT_EQ(a.receita.exigeContribuinteDestinatario, "N");
  EXPECT_EQ(a.receita.exigeCamposAdicionais, "S");
  EXPECT_EQ(a.receita.aceitaPgPix, "");

  ASSERT_EQ(a.detalhamentosReceita.Count(), 2);
  EXPECT_EQ(a.detalhamentosReceita[0]->codigo, 11);
  EXPECT_EQ(a.detalhamentosReceita[0]->descricao, "Combustiveis");
  EXPECT_EQ(a.detalhamentosReceita[1]->codigo, 12);
  EXPECT_EQ(a.detalhamentosReceita[1]->descricao, "Bebidas & gelo");
  ASSERT_EQ(a.produtos.Count(), 1);
  EXPECT_EQ(a.produtos[0]->codigo, 89);
  EXPECT_EQ(a.produtos[0]->descricao, "Cerveja");
  ASSERT_EQ(a.periodosApuracao.Count(), 2);
  EXPECT_EQ(a.periodosApuracao[0]->codigo, 0);
  EXPECT_EQ(a.periodosApuracao[0]->descricao, "Mensal");
  EXPECT_EQ(a.periodosApuracao[1]->codigo, 3);
  EXPECT_EQ(a.periodosApuracao[1]->descricao, "Decendial");
  ASSERT_EQ(a.tiposDocumentosOrigem.Count(), 1);
  EXPECT_EQ(a.tiposDocumentosOrigem[0]->codigo, 10);
  EXPECT_EQ(a.tiposDocumentosOrigem[0]->descricao, "Nota Fiscal");
  ASSERT_EQ(a.camposAdicionais.Count(), 2);
  const TRetInfCampoAdicional& c1 = *a.camposAdicionais[0];
  EXPECT_EQ(c1.obrigatorio, "S");
  EXPECT_EQ(c1.codigo, 17);
  EXPECT_EQ(c1.tipo, "N");
  EXPECT_EQ(c1.tamanho, 15);
  EXPECT_EQ(c1.casasDecimais, 2);
  EXPECT_EQ(c1.titulo, "Valor da base");
  const TRetInfCampoAdicional& c2 = *a.camposAdicionais[1];
  EXPECT_EQ(c2.obrigatorio, "N");
  EXPECT_EQ(c2.codigo, 52);
  EXPECT_EQ(c2.tipo, "T");
  EXPECT_EQ(c2.tamanho, 44);
  EXPECT_EQ(c2.casasDecimais, 0);
  EXPECT_EQ(c2.titulo, "Chave de acesso");

  const TRetInfReceitaCollectionItem& b = *lista[1];
  EXPECT_EQ(b.receita.codigo, 100056);
  EXPECT_EQ(b.receita.descricao, "ICMS Importacao");
  EXPECT_EQ(b.receita.courier, "S");
  EXPECT_EQ(b.receita.exigeParcela, "S");
  EXPECT_EQ(b.receita.valorExigido, "T");
  EXPECT_EQ(b.receita.exigeContribuinteDestinatario, "S");
  EXPECT_EQ(b.receita.exigeCamposAdicionais, "N");
  EXPECT_EQ(b.detalhamentosReceita.Count(), 0);
  EXPECT_EQ(b.produtos.Count(), 0);
  EXPECT_EQ(b.periodosApuracao.Count(), 0);
  EXPECT_EQ(b.tiposDocumentosOrigem.Count(), 0);
  EXPECT_EQ(b.camposAdicionais.Count(), 0);
}

// A short answer around one revenue code's text.
std::string Resposta(const std::string& exigeReceita, const std::string& receita) {
  return "<ns1:TConfigUf xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>3</ns1:ambiente><ns1:uf>RJ</ns1:uf>"
         "<ns1:exigeReceita campo=\"c02_receita\">" +
         exigeReceita + "</ns1:exigeReceita><ns1:receitas>" + receita + "</ns1:receitas></ns1:TConfigUf>";
}

TEST(RetornoConfigUF, CasosDasListas) {
  // The later fields of the revenue code, the flags in any letter case, a
  // list element without entries and periods asked by one flag alone.
  TTConfigUf r;
  r.Leitor().SetArquivo(Resposta(
      "s", "<ns1:receita codigo=\"100013\" descricao=\"ICMS\">"
           "<ns1:exigeProduto>s</ns1:exigeProduto><ns1:produtos></ns1:produtos>"
           "<ns1:exigePeriodoReferencia>N</ns1:exigePeriodoReferencia>"
           "<ns1:exigePeriodoApuracao>S</ns1:exigePeriodoApuracao>"
           "<ns1:periodosApuracao><ns1:periodoApuracao><ns1:codigo>1</ns1:codigo>"
           "<ns1:descricao>Quinzenal</ns1:descricao></ns1:periodoApuracao></ns1:periodosApuracao>"
           "<ns1:exigeContribuinteEmitente>S</ns1:exigeContribuinteEmitente>"
           "<ns1:exigeDataVencimento>N</ns1:exigeDataVencimento>"
           "<ns1:exigeDataPagamento>S</ns1:exigeDataPagamento><ns1:exigeConvenio>N</ns1:exigeConvenio>"
           "<ns1:exigeCamposAdicionais>S</ns1:exigeCamposAdicionais>"
           "<ns1:aceitaPgPix>S</ns1:aceitaPgPix></ns1:receita>"));
  ASSERT_TRUE(r.LerXml());
  // An environment code other than 1 or 2 is production.
  EXPECT_EQ(r.ambiente, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(r.Uf, "RJ");
  EXPECT_EQ(r.exigeDataVencimento, "N");
  EXPECT_EQ(r.exigeContribuinteEmitente, "S");
  ASSERT_EQ(r.receitas.Lista().Count(), 1);
  const TRetInfReceitaCollectionItem& item = *r.receitas.Lista()[0];
  EXPECT_EQ(item.receita.codigo, 100013);
  EXPECT_EQ(item.receita.exigeContribuinteEmitente, "S");
  EXPECT_EQ(item.receita.exigeDataVencimento, "N");
  EXPECT_EQ(item.receita.exigeDataPagamento, "S");
  EXPECT_EQ(item.receita.exigeConvenio, "N");
  EXPECT_EQ(item.receita.aceitaPgPix, "S");
  ASSERT_EQ(item.produtos.Count(), 1);
  EXPECT_EQ(item.produtos[0]->codigo, 0);
  EXPECT_EQ(item.produtos[0]->descricao, "");
  EXPECT_EQ(item.periodosApuracao.Count(), 0);
  // Asked for, but no list element: nothing.
  EXPECT_EQ(item.camposAdicionais.Count(), 0);
}

TEST(RetornoConfigUF, ReceitasSoQuandoExigidas) {
  const std::string receita = "<ns1:receita codigo=\"100013\" descricao=\"ICMS\"></ns1:receita>";
  TTConfigUf nao;
  nao.Leitor().SetArquivo(Resposta("N", receita));
  ASSERT_TRUE(nao.LerXml());
  EXPECT_EQ(nao.receitas.Lista().Count(), 0);

  // A list without a revenue code gets one empty item and no summary.
  TTConfigUf vazia;
  vazia.Leitor().SetArquivo(Resposta("S", ""));
  ASSERT_TRUE(vazia.LerXml());
  ASSERT_EQ(vazia.receitas.Lista().Count(), 1);
  EXPECT_EQ(vazia.receitas.Lista()[0]->receita.codigo, 0);
  EXPECT_EQ(vazia.receitas.Lista()[0]->receita.descricao, "");

  TTConfigUf outra;
  outra.Leitor().SetArquivo("<ns1:TConsultaConfigUf><ns1:uf>SP</ns1:uf></ns1:TConsultaConfigUf>");
  EXPECT_FALSE(outra.LerXml());
  EXPECT_EQ(outra.Uf, "");
}

TEST(RetornoConfigUF, CodigoQueNaoEhNumeroFalha) {
  const struct {
    const char* receita;
    const char* erro;
  } casos[] = {
      {"<ns1:receita codigo=\"10A013\" descricao=\"ICMS\"></ns1:receita>", "\"10A013\" is an invalid integer"},
      {"<ns1:receita codigo=\"100013\" descricao=\"ICMS\"><ns1:exigeCamposAdicionais>S</ns1:exigeCamposAdicionais>"
       "<ns1:camposAdicionais><ns1:campoAdicional><ns1:obrigatorio>S</ns1:obrigatorio>"
       "<ns1:codigo campo=\"codigo\"></ns1:codigo><ns1:titulo>X</ns1:titulo></ns1:campoAdicional>"
       "</ns1:camposAdicionais></ns1:receita>",
       "\"\" is an invalid integer"},
  };
  for (const auto& c : casos) {
    TTConfigUf r;
    r.Leitor().SetArquivo(Resposta("S", c.receita));
    try {
      r.LerXml();
      ADD_FAILURE() << c.receita;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
  }
}

}  // namespace
}  // namespace vero::documents::gnre
