// The returned-guide list: its owner, printing through the linked print
// component, layout-1 result text read by position (one returned guide
// per guide line) and 2.00 guide XML.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/TabelaIBGE.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNREException.h"
#include "documents/tests/gnre/ComponenteGNREDeTeste.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

using teste::TGNREDeTeste;
using vero::rtl::Currency;

std::string Dinheiro(Currency c) { return std::to_string(c.Raw()); }

TEST(GNRERetorno, RegistrosNovosVazios) {
  TGNRERetorno r;
  EXPECT_EQ(r.InfoCabec.IndicadorCabecalho, 0);
  EXPECT_EQ(r.InfoCabec.DocSolicitante, "");
  EXPECT_EQ(r.DadosPagamento.data, 0);
  EXPECT_EQ(r.DadosPagamento.txId, "");
  for (Currency c : {r.ValorPrincipal, r.AtualMonetICMS, r.JurosICMS, r.MultaICMS, r.AtualMonetFECP, r.JurosFECP,
                     r.MultaFECP, r.TotalFECP, r.ValorTotal, r.ValorFECP, r.ValorPrincipalICMS, r.ValorGNRE})
    EXPECT_EQ(c.Raw(), 0);
  TGuiaCollection lista;
  TGuiaCollectionItem* item = lista.New();
  EXPECT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.Items(0), item);
  EXPECT_FALSE(item->GuiaXML);
  EXPECT_EQ(item->XML + item->TXT + item->Arquivo, "");
}

TEST(GuiasRetorno, DonoPrecisaSerComponenteGNRE) {
  vero::foundation::TVozuComponent outro;
  for (vero::rtl::TComponent* dono : {static_cast<vero::rtl::TComponent*>(&outro), static_cast<vero::rtl::TComponent*>(nullptr)}) {
    try {
      TGuiasRetorno lista(dono);
      ADD_FAILURE() << "sem erro";
    } catch (const EVozuGNREException& e) {
      EXPECT_STREQ(e.what(), "AOwner deve ser do tipo TGNRE.");
    }
  }
}

class TGuiaQueConta : public TVozuGNREGuiaClass {
 public:
  void Imprimir(const TGNRERetorno* AGNRE) override { impressas.push_back(AGNRE == nullptr ? "todas" : "uma"); }
  void ImprimirPDF(const TGNRERetorno* AGNRE) override { impressas.push_back(AGNRE == nullptr ? "pdf-todas" : "pdf"); }
  std::vector<std::string> impressas;
};

TEST(GuiasRetorno, ImpressaoPeloComponenteDeImpressao) {
  TGNREDeTeste gnre;
  for (auto operacao : {&TGuiasRetorno::Imprimir, &TGuiasRetorno::ImprimirPDF}) {
    try {
      (gnre.GuiasRetorno().*operacao)();
      ADD_FAILURE() << "sem erro";
    } catch (const EVozuGNREException& e) {
      EXPECT_STREQ(e.what(), "Componente GNREGuia não associado.");
    }
  }
  TGuiaQueConta guia;
  guia.SetVozuGNRE(&gnre);
  gnre.GuiasRetorno().Imprimir();
  gnre.GuiasRetorno().ImprimirPDF();
  EXPECT_EQ(guia.impressas, (std::vector<std::string>{"todas", "pdf-todas"}));
}

vero::rtl::TStringList Linhas(const std::vector<std::string>& linhas) {
  vero::rtl::TStringList l;
  for (const std::string& s : linhas) l.Add(s);
  return l;
}

TEST(GuiasRetorno, TextoCadaLinhaDeGuiaUmaGuiaComOCabecalho) {
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  ASSERT_TRUE(lista.LerTXT(Linhas({teste::Cabecalho(), teste::Guia("0001"), "9 linha ignorada", teste::Guia("0002")})));
  ASSERT_EQ(lista.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TGNRERetorno& g = lista.Items(i)->GNRE();
    SCOPED_TRACE(i);
    EXPECT_EQ(g.InfoCabec.TipoSolicitante, 2);
    EXPECT_EQ(g.InfoCabec.DocSolicitante, "11222333000181");
    EXPECT_EQ(g.InfoCabec.ProtocoloLote, "0000012345");
    EXPECT_EQ(g.InfoCabec.IndicadorCabecalho, 9);
    EXPECT_EQ(g.SequencialGuia, i + 1);
  }
  const TGNRERetorno& g = lista.Items(0)->GNRE();
  EXPECT_EQ(g.Identificador, 1);
  EXPECT_EQ(g.SituacaoGuia, "0");
  EXPECT_EQ(g.UFFavorecida, "SP");
  EXPECT_EQ(g.CodReceita, 100099);
  EXPECT_EQ(g.TipoDocEmitente, 2);
  EXPECT_EQ(g.DocEmitente, "11222333000181");
  EXPECT_EQ(g.RazaoSocialEmitente, "EMPRESA EMITENTE LTDA");
  EXPECT_EQ(g.EnderecoEmitente, "RUA DAS FLORES 100");
  EXPECT_EQ(g.MunicipioEmitente, "CAMPINAS");
  EXPECT_EQ(g.NomeMunicipioEmitente, "CAMPINAS");
  EXPECT_EQ(g.UFEmitente, "PR");
  EXPECT_EQ(g.CEPEmitente, "80000000");
  EXPECT_EQ(g.TelefoneEmitente, "41999998888");
  EXPECT_EQ(g.TipoDocDestinatario, 1);
  EXPECT_EQ(g.DocDestinatario, "12345678909");
  EXPECT_EQ(g.MunicipioDestinatario, "SAO PAULO");
  EXPECT_EQ(g.NomeMunicipioDestinatario, "SAO PAULO");
  EXPECT_EQ(g.Produto, "COMBUSTIVEIS");
  EXPECT_EQ(g.NumDocOrigem, "NF123             ");
  EXPECT_EQ(g.Convenio, "PROTOCOLO 41/2008");
  EXPECT_EQ(g.InfoComplementares, "INFORMACAO ADICIONAL");
  EXPECT_EQ(g.DataVencimento, "31012025");
  EXPECT_EQ(g.DataLimitePagamento, "28022025");
  EXPECT_EQ(g.PeriodoReferencia, "0");
  EXPECT_EQ(g.MesAnoReferencia, "012025");
  EXPECT_EQ(g.Parcela, 1);
  EXPECT_EQ(Dinheiro(g.ValorPrincipal), "1234500");
  EXPECT_EQ(Dinheiro(g.AtualMonetICMS), "10000");
  EXPECT_EQ(Dinheiro(g.JurosICMS), "25000");
  // Past a 32-bit number of cents: 123456789.01.
  EXPECT_EQ(Dinheiro(g.MultaICMS), "1234567890100");
  EXPECT_EQ(g.RepresentacaoNumerica, "858200000012345678901234567890123456789012345670");
  EXPECT_EQ(g.CodigoBarras, "85820000001234567890123456789012345678901234");
  EXPECT_EQ(g.QtdeVias, 3);
  EXPECT_EQ(g.NumeroControle, "0000000000000042");
  EXPECT_EQ(g.IdentificadorGuia, "0000000777");
  EXPECT_EQ(g.GuiaGeradaContingencia, 0);
  EXPECT_EQ(g.Reservado, "RESERVADO");
}

TEST(GuiasRetorno, DocumentoPeloTipo) {
  const struct {
    const char* tipo;
    const char* campo;
    const char* esperado;
  } casos[] = {
      {"1", "ABCDE12345678909", "12345678909"},       // 11 at 21
      {"2", "AB11222333000181", "11222333000181"},    // 14 at 18
      {"3", " 123456789012345", "123456789012345"},   // the whole 16
      {"4", "1234567890123456", ""},                  // left as it was
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    std::string linha = teste::Guia();
    linha.replace(14, 1, c.tipo).replace(15, 16, c.campo);
    linha.replace(222, 1, c.tipo).replace(223, 16, c.campo);
    TGNREDeTeste gnre;
    ASSERT_TRUE(gnre.GuiasRetorno().LerTXT(Linhas({linha})));
    EXPECT_EQ(gnre.GuiasRetorno().Items(0)->GNRE().DocEmitente, c.esperado);
    EXPECT_EQ(gnre.GuiasRetorno().Items(0)->GNRE().DocDestinatario, c.esperado);
  }
}

TEST(GuiasRetorno, PosicoesContadasEmCaracteres) {
  std::string linha = teste::Guia();
  const auto p = linha.find("SAO PAULO");
  linha.replace(p, 3, "SÃO");
  TGNREDeTeste gnre;
  ASSERT_TRUE(gnre.GuiasRetorno().LerTXT(Linhas({linha})));
  const TGNRERetorno& g = gnre.GuiasRetorno().Items(0)->GNRE();
  EXPECT_EQ(g.MunicipioDestinatario, "SÃO PAULO");
  EXPECT_EQ(g.Produto, "COMBUSTIVEIS");
  EXPECT_EQ(g.Reservado, "RESERVADO");
}

TEST(GuiasRetorno, TextoSemLinhasConhecidasOuComNumeroInvalido) {
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  EXPECT_FALSE(lista.LerTXT(Linhas({"", "2 rejeicao", "X"})));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.Items(0)->GNRE().UFFavorecida, "");

  // CodReceita (9-14) not a number: the fields before it stay.
  std::string linha = teste::Guia();
  linha.replace(8, 6, "10A099");
  EXPECT_THROW(lista.LerTXT(Linhas({linha})), vero::rtl::EConvertError);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(1)->GNRE().UFFavorecida, "SP");
  EXPECT_EQ(lista.Items(1)->GNRE().CodReceita, 0);
}

TEST(GuiasRetorno, GuiaRecusadaDoLotePublicadoLevaOMotivo) {
  const std::vector<std::string> lote = teste::LinhasDoLoteRecusado();
  ASSERT_EQ(lote.size(), 4u);
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  ASSERT_TRUE(lista.LerTXT(Linhas(lote)));
  ASSERT_EQ(lista.Count(), 1);
  const TGNRERetorno& g = lista.Items(0)->GNRE();
  EXPECT_EQ(g.SituacaoGuia, "1");
  EXPECT_EQ(g.CodigoBarras, std::string(44, '0'));
  ASSERT_EQ(g.MotivosRejeicao.size(), 1u);
  EXPECT_EQ(g.MotivosRejeicao[0].CodMotivoRejeicao, 205);
  EXPECT_TRUE(GuiaRecusada(g));
  EXPECT_EQ(lista.RetirarRecusadas(), std::vector<std::string>{teste::kRecusaDoLote});
  EXPECT_EQ(lista.Count(), 0);
}

// A refused guide and a processed one: each reason goes to the guide of its
// sequence, wherever its line stands; only the refused guide leaves.
TEST(GuiasRetorno, LoteMistoRetiraSoAsRecusadas) {
  const std::vector<std::string> lote = teste::LinhasDoLoteRecusado();
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  ASSERT_TRUE(lista.LerTXT(Linhas({lote[0], lote[1], teste::Guia("0002"), lote[2], "2 ilegivel"})));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0)->GNRE().MotivosRejeicao.size(), 1u);
  EXPECT_TRUE(lista.Items(1)->GNRE().MotivosRejeicao.empty());
  EXPECT_FALSE(GuiaRecusada(lista.Items(1)->GNRE()));
  EXPECT_EQ(lista.RetirarRecusadas(), std::vector<std::string>{teste::kRecusaDoLote});
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.Items(0)->GNRE().IdentificadorGuia, "0000000777");
  EXPECT_TRUE(lista.RetirarRecusadas().empty());
  EXPECT_EQ(lista.Count(), 1);
}

// 2.00 guides: the reasons inside the guide, the situation by its text,
// the position in the list when no sequence is given; no situation is not
// a refusal.
TEST(GuiasRetorno, XmlRecusadaPelaUFComDoisMotivos) {
  const std::string recusada =
      "<guia versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\"><situacaoGuia>2</situacaoGuia>"
      "<ufFavorecida>SP</ufFavorecida><identificadorGuia>55</identificadorGuia><motivosRejeicao>"
      "<motivo><codigo>107</codigo><descricao>Data de vencimento invalida</descricao>"
      "<campo>dataVencimento</campo></motivo><motivo><codigo>205</codigo>"
      "<descricao>A UF favorecida nao gera GNRE para a Receita informada.</descricao></motivo>"
      "</motivosRejeicao></guia>";
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  ASSERT_TRUE(lista.LoadFromString("<guia versao=\"2.00\"><ufFavorecida>RJ</ufFavorecida></guia>"));
  ASSERT_TRUE(lista.LoadFromString(recusada));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.RetirarRecusadas(),
            std::vector<std::string>{"Guia 2 recusada (situação 2 - Invalidada pela UF): 107 - Data de vencimento "
                                     "invalida (campo dataVencimento); 205 - A UF favorecida nao gera GNRE para a "
                                     "Receita informada."});
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.Items(0)->GNRE().UFFavorecida, "RJ");
}

class TabelaDeTeste : public ITabelaIBGE {
 public:
  std::string CacheArquivo() const override { return ""; }
  void SetCacheArquivo(const std::string&) override {}
  int BuscarPorCodigo(int codigo) override {
    cidades_.clear();
    if (codigo == 3509502) cidades_.push_back({35, "SP", 3509502, "Campinas", 0});
    if (codigo == 4106902) cidades_.push_back({41, "PR", 4106902, "Curitiba", 0});
    return static_cast<int>(cidades_.size());
  }
  int BuscarPorNome(const std::string&, const std::string&, bool) override { return 0; }
  const std::vector<TCidadeIBGE>& Cidades() const override { return cidades_; }
  int UFToCodUF(const std::string& uf) override { return uf == "SP" ? 35 : uf == "PR" ? 41 : -1; }

 private:
  std::vector<TCidadeIBGE> cidades_;
};

const char* const kGuiaXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\"><guia>"
    "<ns1:situacaoGuia>0</ns1:situacaoGuia><ufFavorecida>SP</ufFavorecida><tipoGnre>0</tipoGnre>"
    "<contribuinteEmitente><identificacao><CNPJ>11222333000181</CNPJ></identificacao>"
    "<razaoSocial>Empresa &amp; Filhos</razaoSocial><endereco>Rua A</endereco><municipio>06902</municipio>"
    "<uf>PR</uf><cep>80000000</cep><telefone>4133334444</telefone></contribuinteEmitente>"
    "<itensGNRE><item><receita>100099</receita><documentoOrigem tipo=\"10\">123</documentoOrigem>"
    "<produto>89</produto><referencia><periodo>0</periodo><mes>01</mes><ano>2025</ano></referencia>"
    "<dataVencimento>2025-01-31</dataVencimento><valor tipo=\"11\">100.00</valor>"
    "<convenio>Conv 1</convenio><contribuinteDestinatario><identificacao><CPF>12345678909</CPF></identificacao>"
    "<municipio>09502</municipio></contribuinteDestinatario></item>"
    "<item><receita>100102</receita>"
    "<documentoOrigem tipo=\"24\">35250111222333000181550010000012341000012344</documentoOrigem>"
    "<produto>20</produto><dataVencimento>2025-02-28</dataVencimento><valor tipo=\"11\">100.00</valor>"
    "<valor tipo=\"12\">2.50</valor><valor tipo=\"41\">1.10</valor><valor tipo=\"99\">9.99</valor>"
    "<camposExtras><campoExtra><codigo>1</codigo><valor>Pedido 77</valor></campoExtra>"
    "<campoExtra><codigo>2</codigo><valor>segunda</valor></campoExtra></camposExtras></item></itensGNRE>"
    "<valorGNRE>103.60</valorGNRE><dataLimitePagamento>2025-03-10</dataLimitePagamento>"
    "<identificadorGuia>0000012345</identificadorGuia><nossoNumero>123456</nossoNumero>"
    "<informacoesComplementares><informacao>primeira</informacao><informacao>segunda</informacao>"
    "</informacoesComplementares>"
    "<linhaDigitavel>85820000001</linhaDigitavel><codigoBarras>8582000000123</codigoBarras>"
    "<qrcodePayload>00020101</qrcodePayload><dadosPagamento><data>2025-03-01T10:20:30-03:00</data>"
    "<autenticacao>AUT1</autenticacao><banco>001</banco><agencia>1234</agencia><txId>TX9</txId>"
    "<e2eId>E2E</e2eId><pspPagador>PSP</pspPagador></dadosPagamento></guia></guia>";

TEST(GuiasRetorno, XmlDeUmaGuia) {
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  ASSERT_TRUE(lista.LoadFromString(kGuiaXml));
  RegistrarFabricaTabelaIBGE(nullptr);
  ASSERT_EQ(lista.Count(), 1);
  const TGNRERetorno& g = lista.Items(0)->GNRE();
  EXPECT_EQ(g.SituacaoGuia, "0");
  EXPECT_EQ(g.UFFavorecida, "SP");
  EXPECT_EQ(g.TipoGNRE, "0");
  EXPECT_EQ(Dinheiro(g.ValorGNRE), "1036000");
  EXPECT_EQ(g.DataLimitePagamento, "10/03/2025");
  EXPECT_EQ(g.IdentificadorGuia, "12345");
  EXPECT_EQ(g.NumeroControle, "123456");
  EXPECT_EQ(g.RepresentacaoNumerica, "85820000001");
  EXPECT_EQ(g.CodigoBarras, "8582000000123");
  EXPECT_EQ(g.QRCodePayload, "00020101");
  EXPECT_EQ(g.DocEmitente, "11222333000181");
  EXPECT_EQ(g.TipoDocEmitente, 2);
  EXPECT_EQ(g.RazaoSocialEmitente, "Empresa & Filhos");
  EXPECT_EQ(g.MunicipioEmitente, "06902");
  EXPECT_EQ(g.NomeMunicipioEmitente, "Curitiba");
  EXPECT_EQ(g.CEPEmitente, "80000000");
  EXPECT_EQ(g.TelefoneEmitente, "4133334444");
  EXPECT_EQ(g.DadosPagamento.autenticacao + g.DadosPagamento.banco + g.DadosPagamento.agencia +
                g.DadosPagamento.txId + g.DadosPagamento.e2eId + g.DadosPagamento.pspPagador,
            "AUT10011234TX9E2EPSP");
  EXPECT_NEAR(g.DadosPagamento.data, 45717.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0, 1e-6);
  // The later item replaces the earlier one's values; the key gives its number.
  EXPECT_EQ(g.CodReceita, 100102);
  EXPECT_EQ(g.DataVencimento, "28/02/2025");
  EXPECT_EQ(g.NumDocOrigem, "1234");
  EXPECT_EQ(g.Produto, "Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados");
  EXPECT_EQ(g.Convenio, "");
  // Only the first item had a recipient and a period.
  EXPECT_EQ(g.DocDestinatario, "12345678909");
  EXPECT_EQ(g.TipoDocDestinatario, 1);
  EXPECT_EQ(g.MunicipioDestinatario, "09502");
  EXPECT_EQ(g.NomeMunicipioDestinatario, "Campinas");
  EXPECT_EQ(g.MesAnoReferencia, "012025");
  EXPECT_EQ(Dinheiro(g.ValorPrincipalICMS), "1000000");
  EXPECT_EQ(Dinheiro(g.ValorFECP), "25000");
  EXPECT_EQ(Dinheiro(g.JurosICMS), "11000");
  EXPECT_EQ(Dinheiro(g.ValorPrincipal), "1025000");
  // "segunda" is already there: only "Pedido 77" is added.
  EXPECT_EQ(g.InfoComplementares, "primeira\r\nsegunda\r\n\r\nPedido 77");
}

// A table that cannot answer (its look-ups fail, or there is none) does not
// know the cities: they stay as the guide gives them and the guide is read.
class TabelaSemRede : public TabelaDeTeste {
 public:
  int BuscarPorCodigo(int) override { throw vero::rtl::Exception("Falha na conexão"); }
  int UFToCodUF(const std::string&) override { throw vero::rtl::Exception("Falha na conexão"); }
};

TEST(GuiasRetorno, XmlComTabelaQueNaoResponde) {
  const std::function<void()> registros[] = {
      [] { RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaSemRede>(); }); },
      [] { RegistrarFabricaTabelaIBGE(nullptr); },
  };
  for (size_t i = 0; i < std::size(registros); ++i) {
    SCOPED_TRACE(i);
    registros[i]();
    TGNREDeTeste gnre;
    ASSERT_TRUE(gnre.GuiasRetorno().LoadFromString(kGuiaXml));
    RegistrarFabricaTabelaIBGE(nullptr);
    ASSERT_EQ(gnre.GuiasRetorno().Count(), 1);
    const TGNRERetorno& g = gnre.GuiasRetorno().Items(0)->GNRE();
    EXPECT_EQ(g.NomeMunicipioEmitente, "06902");
    EXPECT_EQ(g.NomeMunicipioDestinatario, "09502");
    EXPECT_EQ(g.IdentificadorGuia, "12345");
    EXPECT_EQ(g.CEPEmitente, "80000000");
  }
}

TEST(GuiasRetorno, XmlProdutoEmitentePorIEEValorTotal) {
  const struct {
    const char* produto;
    const char* emitente;
    const char* valores;
    const char* Produto;
    const char* DocEmitente;
    int TipoDocEmitente;
    const char* ValorPrincipal;
  } casos[] = {
      {"99", "<IE>123456789</IE>", "<valor tipo=\"21\">50.00</valor>", "99", "123456789", 3, "500000"},
      {"18", "<IE>12345678901</IE>", "<valor tipo=\"21\">50.00</valor><valor tipo=\"12\">1.00</valor>",
       "Materiais de Construção, Acabamentos, Bricolagens ou Adornos", "12345678901", 1, "10000"},
      {"xx", "<CPF>12345678909</CPF>", "", "0", "12345678909", 1, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.produto);
    const std::string xml = std::string("<guia versao=\"2.00\"><guia><contribuinteEmitente><identificacao>") +
                            c.emitente + "</identificacao></contribuinteEmitente><itensGNRE><item><produto>" +
                            c.produto + "</produto>" + c.valores + "</item></itensGNRE></guia></guia>";
    TGNREDeTeste gnre;
    RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
    ASSERT_TRUE(gnre.GuiasRetorno().LoadFromString(xml));
    RegistrarFabricaTabelaIBGE(nullptr);
    const TGNRERetorno& g = gnre.GuiasRetorno().Items(0)->GNRE();
    EXPECT_EQ(g.Produto, c.Produto);
    EXPECT_EQ(g.DocEmitente, c.DocEmitente);
    EXPECT_EQ(g.TipoDocEmitente, c.TipoDocEmitente);
    EXPECT_EQ(Dinheiro(g.ValorPrincipal), c.ValorPrincipal);
  }
}

TEST(GuiasRetorno, ArquivoXmlOuTextoELeiturasAcrescentam) {
  vero::testsupport::TToolSandbox pasta("gnre-guias");
  const std::string tres =
      "<resultado><guia versao=\"2.00\"></guia><guia><ufFavorecida>SP</ufFavorecida></guia>"
      "<guia><ufFavorecida>RJ</ufFavorecida></guia><guia><ufFavorecida>MG</ufFavorecida></guia></resultado>";
  TGNREDeTeste gnre;
  TGuiasRetorno& lista = gnre.GuiasRetorno();
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaDeTeste>(); });
  ASSERT_TRUE(lista.LoadFromFile(pasta.Write("guias.xml", tres)));
  RegistrarFabricaTabelaIBGE(nullptr);
  ASSERT_EQ(lista.Count(), 4);
  EXPECT_EQ(lista.Items(1)->GNRE().UFFavorecida + lista.Items(2)->GNRE().UFFavorecida +
                lista.Items(3)->GNRE().UFFavorecida,
            "SPRJMG");
  ASSERT_TRUE(lista.LoadFromFile(pasta.Write("guias.txt", teste::Cabecalho() + "\r\n" + teste::Guia() + "\r\n")));
  ASSERT_EQ(lista.Count(), 5);
  EXPECT_EQ(lista.Items(4)->GNRE().CodReceita, 100099);
  EXPECT_EQ(lista.Items(4)->GNRE().InfoCabec.IndicadorCabecalho, 9);
}

}  // namespace
}  // namespace vero::documents::gnre
