// The batch receipt, the result request (judged by xmllint against the
// published layout-1 schema) and the result of both layouts.

#include <gtest/gtest.h>

#include <string>

#include "documents/gnre/GNREMensagens.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

using Amb = TVozuTipoAmbienteGNRE;

// Raw counts ten-thousandths, so 80.00 reads "800000". Comparing the integer text avoids rounding
// in the money checks.
std::string Dinheiro(vero::rtl::Currency c) { return std::to_string(c.Raw()); }

// Reads a receipt whose tags carry the ns1 prefix, down to the nested status and receipt groups.
TEST(TretLoteGNRE, ReciboComPrefixo) {
  TTretLote_GNRE r;
  r.Leitor().SetArquivo(
      "<ns1:TRetLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2</ns1:ambiente>"
      "<ns1:situacaoRecepcao><ns1:codigo>100</ns1:codigo><ns1:descricao>Lote recebido com Sucesso</ns1:descricao>"
      "</ns1:situacaoRecepcao><ns1:recibo><ns1:numero>1234567890</ns1:numero>"
      "<ns1:dataHoraRecibo>2025-01-31 14:15:16</ns1:dataHoraRecibo>"
      "<ns1:tempoEstimadoProc>3000</ns1:tempoEstimadoProc></ns1:recibo></ns1:TRetLote_GNRE>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ambiente, Amb::taHomologacao);
  EXPECT_EQ(r.situacaoRecepcao.codigo, 100);
  EXPECT_EQ(r.situacaoRecepcao.descricao, "Lote recebido com Sucesso");
  EXPECT_EQ(r.recibo.numero, "1234567890");
  // Day 45688 is 31/01/2025, and 14:15:16 is 51316 seconds, about 0.5939 of a day. The tolerance
  // of 1e-6 day is under a tenth of a second.
  EXPECT_NEAR(r.recibo.dataHoraRecibo, 45688.0 + (14 * 3600 + 15 * 60 + 16) / 86400.0, 1e-6);
  EXPECT_EQ(r.recibo.tempoEstimadoProc, 3000);
}

// The receipt's root is recognized only with its prefix. Without it the reading returns false and
// leaves the fields empty.
TEST(TretLoteGNRE, SemOPrefixoOuCodigoDesconhecido) {
  TTretLote_GNRE semPrefixo;
  semPrefixo.Leitor().SetArquivo("<TRetLote_GNRE><recibo><numero>1</numero></recibo></TRetLote_GNRE>");
  EXPECT_FALSE(semPrefixo.LerXml());
  EXPECT_EQ(semPrefixo.recibo.numero, "");

  TTretLote_GNRE r;
  // Set to the other value first, so that the result below proves the unknown code 7 was turned
  // into production and not just skipped. The reading itself still succeeds.
  r.ambiente = Amb::taHomologacao;
  r.Leitor().SetArquivo("<ns1:TRetLote_GNRE><ns1:ambiente>7</ns1:ambiente></ns1:TRetLote_GNRE>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ambiente, Amb::taProducao);
}

std::string EsquemaConsulta() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1/lote_gnre_consulta_v1.00.xsd";
}

// Checks the request twice: against the exact text, then with xmllint against the schema. The
// eight-digit receipt is padded to ten, 12345678 to 0012345678, while the ten-digit one stays as
// it is.
TEST(ConsResLoteGNRE, PedidoNoEsquemaDoLeiaute1) {
  const struct {
    Amb ambiente;
    const char* recibo;
    const char* esperado;
  } casos[] = {
      {Amb::taHomologacao, "12345678",
       "<TConsLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>2</ambiente>"
       "<numeroRecibo>0012345678</numeroRecibo></TConsLote_GNRE>"},
      {Amb::taProducao, "9876543210",
       "<TConsLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>1</ambiente>"
       "<numeroRecibo>9876543210</numeroRecibo></TConsLote_GNRE>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.recibo);
    TConsResLoteGNRE p;
    p.ambiente = c.ambiente;
    p.numeroRecibo = c.recibo;
    EXPECT_TRUE(p.GerarXML());
    EXPECT_EQ(p.Gerador().ListaDeAlertas().Count(), 0);
    const std::string xml = p.Gerador().ArquivoFormatoXML();
    EXPECT_EQ(xml, c.esperado);
    vero::testsupport::TToolSandbox pasta("gnre-consulta");
    pasta.Write("pedido.xml", xml);
    // The command runs inside the sandbox, where pedido.xml was just written. Exit code 0 means
    // the request is valid; otherwise the tool's error text and the XML go into the failure
    // message.
    const auto r = pasta.Run("xmllint --noout --schema '" + EsquemaConsulta() + "' pedido.xml");
    EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << xml;
  }
}

TEST(ConsResLoteGNRE, PDFDasGuiasEReciboLongo) {
  TConsResLoteGNRE p;
  p.numeroRecibo = "1234567890";
  p.incluirPDFGuias = true;
  EXPECT_TRUE(p.GerarXML());
  // The PDF flag comes right after the receipt number and closes the request. The requests of the
  // previous test, where the flag is not set, have no such tag at all.
  EXPECT_NE(p.Gerador().ArquivoFormatoXML().find("</numeroRecibo><incluirPDFGuias>S</incluirPDFGuias></TConsLote_GNRE>"),
            std::string::npos);

  TConsResLoteGNRE longo;
  longo.numeroRecibo = "123456789012345";
  // Fifteen digits exceed the limit. The result is false with a single alert, yet the XML still
  // holds the number uncut, so a caller must look at the result before sending.
  EXPECT_FALSE(longo.GerarXML());
  ASSERT_EQ(longo.Gerador().ListaDeAlertas().Count(), 1);
  EXPECT_NE(longo.Gerador().ListaDeAlertas()[0].find("Tamanho maior que o máximo permitido"), std::string::npos);
  EXPECT_NE(longo.Gerador().ArquivoFormatoXML().find("<numeroRecibo>123456789012345</numeroRecibo>"),
            std::string::npos);
}

// A rejection line of fixed width, with positions counted from 1: kind, guide sequence, field name
// at 6 to 35, reason code at 36 to 38, and the description from 39 to 393, which makes 355
// characters.
std::string Rejeicao() {
  return teste::Linha(393, {{1, "2"}, {2, "0002"}, {6, "c06_valorPrincipal"}, {36, "123"},
                            {39, "Valor principal invalido"}});
}

// In layout 1 the result is plain text with one record per line, told apart by the leading digit.
// The rejection sits between the two guides, so the reader must sort the records by kind and not
// by place.
TEST(TResultLoteGNRE, Leiaute1CabecalhoGuiasERejeicao) {
  TTResultLote_GNRE r;
  const std::string guia2 = teste::Guia("0002");
  r.Leitor().SetArquivo("<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>1</ns1:ambiente>"
                        "<ns1:numeroRecibo>1234567890</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>402"
                        "</ns1:codigo><ns1:descricao>Lote processado</ns1:descricao></ns1:situacaoProcess>"
                        "<ns1:resultado>" +
                        teste::Cabecalho() + "\r\n" + teste::Guia("0001") + "\r\n" + Rejeicao() + "\r\n" + guia2 +
                        "\r\n9 fim</ns1:resultado></ns1:TResultLote_GNRE>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ambiente, Amb::taProducao);
  EXPECT_EQ(r.numeroRecibo, "1234567890");
  EXPECT_EQ(r.situacaoProcess.codigo, 402);
  EXPECT_EQ(r.situacaoProcess.descricao, "Lote processado");
  EXPECT_EQ(r.InfoCabec.TipoSolicitante, 2);
  EXPECT_EQ(r.InfoCabec.DocSolicitante, "11222333000181");
  EXPECT_EQ(r.InfoCabec.ProtocoloLote, "0000012345");
  EXPECT_EQ(r.InfoCabec.IndicadorCabecalho, 9);
  ASSERT_EQ(r.guia.Count(), 2);
  // The second guide is examined because it follows the rejection line, where a mix-up of records
  // would show.
  const TGuiaCollectionItem& g = *r.guia.Items(1);
  EXPECT_FALSE(g.GuiaXML);
  // The raw line is kept without its line break.
  EXPECT_EQ(g.TXT, guia2);
  EXPECT_EQ(g.SequencialGuia, 2);
  // The whole fields, whatever the document's kind.
  EXPECT_EQ(g.DocEmitente, "11222333000181");
  EXPECT_EQ(g.DocDestinatario, "12345678909");
  EXPECT_EQ(g.CodReceita, 100099);
  EXPECT_EQ(g.MunicipioDestinatario, "SAO PAULO");
  // This field keeps its padding spaces, while the city above is expected without any.
  EXPECT_EQ(g.NumDocOrigem, "NF123             ");
  EXPECT_EQ(Dinheiro(g.ValorPrincipal), "1234500");
  // 123456789.01 in ten-thousandths, a value that would overflow a 32-bit integer.
  EXPECT_EQ(Dinheiro(g.MultaICMS), "1234567890100");
  EXPECT_EQ(g.NumeroControle, "0000000000000042");
  EXPECT_EQ(g.QtdeVias, 3);
  ASSERT_EQ(r.motivosRejeicao.Count(), 1);
  const TRejeicaoGuiaCollectionItem& m = *r.motivosRejeicao.Items(0);
  // Identificador is the kind of the line and SequencialGuia the guide it rejects. Both are 2
  // here, but they come from different positions.
  EXPECT_EQ(m.Identificador, 2);
  EXPECT_EQ(m.SequencialGuia, 2);
  EXPECT_EQ(m.NomeCampo, "c06_valorPrincipal            ");
  EXPECT_EQ(m.CodMotivoRejeicao, 123);
  EXPECT_EQ(m.DescMotivoRejeicao.substr(0, 26), "Valor principal invalido  ");
  // The description keeps its full width, padding included, so callers that show it have to trim
  // it.
  EXPECT_EQ(m.DescMotivoRejeicao.size(), 355u);
}

TEST(TResultLoteGNRE, Leiaute1NumeroEmBrancoFalhaEGuardaOQueLeu) {
  std::string ruim = teste::Guia("0002");
  // The offset counts from 0, and 15 blanks replace 15 characters, so the later fields keep their
  // places.
  ruim.replace(918, 15, std::string(15, ' '));  // ValorPrincipal blank
  TTResultLote_GNRE r;
  r.Leitor().SetArquivo("<TResultLote_GNRE><ambiente>2</ambiente><resultado>" + teste::Guia("0001") + "\n" + ruim +
                        "\n</resultado></TResultLote_GNRE>");
  // A blank number raises the conversion error out of LerXml. The guide is already in the list by
  // then and keeps what was read before the failure: Parcela is 1, while ValorPrincipal is still
  // zero.
  EXPECT_THROW(r.LerXml(), vero::rtl::EConvertError);
  ASSERT_EQ(r.guia.Count(), 2);
  EXPECT_EQ(r.guia.Items(1)->Parcela, 1);
  EXPECT_EQ(r.guia.Items(1)->ValorPrincipal.Raw(), 0);
}

// A layout 2.00 result with one accepted and one rejected guide. The two items of the first guide
// overlap on purpose: some fields are in both, some in one, and the amount of tipo 77 is one that
// no check below expects. The second guide has no identifier and two rejection reasons.
const char* const kResultado200 =
    "<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\" versao=\"2.00\"><ns1:ambiente>2</ns1:ambiente>"
    "<ns1:numeroRecibo>1234567890</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>402</ns1:codigo>"
    "<ns1:descricao>Processado</ns1:descricao></ns1:situacaoProcess><ns1:resultado>"
    "<ns1:guia><ns1:situacaoGuia>0</ns1:situacaoGuia><ns1:ufFavorecida>SP</ns1:ufFavorecida>"
    "<ns1:tipoGnre>0</ns1:tipoGnre><ns1:contribuinteEmitente><ns1:identificacao><ns1:CNPJ>11222333000181"
    "</ns1:CNPJ></ns1:identificacao><ns1:razaoSocial>Emitente</ns1:razaoSocial><ns1:endereco>Rua A</ns1:endereco>"
    "<ns1:municipio>50308</ns1:municipio><ns1:uf>SP</ns1:uf><ns1:cep>01001000</ns1:cep>"
    "<ns1:telefone>1133334444</ns1:telefone></ns1:contribuinteEmitente>"
    "<ns1:itensGNRE><ns1:item><ns1:receita>100099</ns1:receita><ns1:documentoOrigem tipo=\"10\">555"
    "</ns1:documentoOrigem><ns1:dataVencimento>2025-01-31</ns1:dataVencimento>"
    "<ns1:referencia><ns1:mes>01</ns1:mes><ns1:ano>2025</ns1:ano></ns1:referencia>"
    "<ns1:valor tipo=\"11\">80.00</ns1:valor><ns1:valor tipo=\"22\">3.00</ns1:valor>"
    "<ns1:contribuinteDestinatario><ns1:identificacao><ns1:CPF>12345678909</ns1:CPF></ns1:identificacao>"
    "</ns1:contribuinteDestinatario></ns1:item>"
    "<ns1:item><ns1:receita>100102</ns1:receita><ns1:documentoOrigem tipo=\"01\">999</ns1:documentoOrigem>"
    "<ns1:valor tipo=\"31\">1.50</ns1:valor><ns1:valor tipo=\"77\">9.00</ns1:valor></ns1:item></ns1:itensGNRE>"
    "<ns1:valorGNRE>84.50</ns1:valorGNRE><ns1:dataLimitePagamento>2025-02-10</ns1:dataLimitePagamento>"
    "<ns1:identificadorGuia>0000012345</ns1:identificadorGuia><ns1:nossoNumero>777</ns1:nossoNumero>"
    "<ns1:informacoesComplementares><ns1:informacao>um</ns1:informacao><ns1:informacao>dois</ns1:informacao>"
    "</ns1:informacoesComplementares><ns1:linhaDigitavel>8582</ns1:linhaDigitavel>"
    "<ns1:codigoBarras>85820</ns1:codigoBarras><ns1:qrcodePayload>000201</ns1:qrcodePayload>"
    "<ns1:dadosPagamento><ns1:data>2025-02-01 08:00:00</ns1:data><ns1:banco>237</ns1:banco>"
    "<ns1:txId>T1</ns1:txId></ns1:dadosPagamento></ns1:guia>"
    "<ns1:guia><ns1:situacaoGuia>1</ns1:situacaoGuia><ns1:valorGNRE>10.00</ns1:valorGNRE>"
    "<ns1:motivosRejeicao><ns1:motivo><ns1:codigo>201</ns1:codigo><ns1:descricao>Receita invalida</ns1:descricao>"
    "<ns1:campo>receita</ns1:campo></ns1:motivo><ns1:motivo><ns1:codigo>202</ns1:codigo>"
    "<ns1:descricao>UF invalida</ns1:descricao><ns1:campo>ufFavorecida</ns1:campo></ns1:motivo>"
    "</ns1:motivosRejeicao></ns1:guia><ns1:pdfGuias>JVBERi0=</ns1:pdfGuias></ns1:resultado>"
    "</ns1:TResultLote_GNRE>";

TEST(TResultLoteGNRE, Leiaute200GuiasRejeicoesEPDF) {
  TTResultLote_GNRE r;
  r.Leitor().SetArquivo(kResultado200);
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ambiente, Amb::taHomologacao);
  EXPECT_EQ(r.numeroRecibo, "1234567890");
  EXPECT_EQ(r.situacaoProcess.codigo, 402);
  // The raw text of the result is kept for layout 1 only; here the content goes to the guides and
  // to pdfGuias.
  EXPECT_EQ(r.resultado, "");
  EXPECT_EQ(r.pdfGuias, "JVBERi0=");
  ASSERT_EQ(r.guia.Count(), 2);
  const TGuiaCollectionItem& g = *r.guia.Items(0);
  EXPECT_TRUE(g.GuiaXML);
  EXPECT_EQ(g.SequencialGuia, 1);
  // A match at position 0 means the text starts this way. The stored guide has lost its ns1
  // prefixes and is wrapped in an outer guia element with version and namespace, so it can be read
  // later on its own.
  EXPECT_EQ(g.XML.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" "
                        "xmlns=\"http://www.gnre.pe.gov.br\"><guia><situacaoGuia>0</situacaoGuia>",
                        0),
            0u)
      << g.XML;
  const std::string fim = "</dadosPagamento></guia></guia>";
  EXPECT_EQ(g.XML.substr(g.XML.size() - fim.size()), fim);
  EXPECT_EQ(g.SituacaoGuia, "0");
  EXPECT_EQ(g.UFFavorecida, "SP");
  EXPECT_EQ(g.TipoGNRE, "0");
  EXPECT_EQ(g.DocEmitente, "11222333000181");
  // The kind follows the tag that was found: 2 for CNPJ, and 1 for CPF further down.
  EXPECT_EQ(g.TipoDocEmitente, 2);
  EXPECT_EQ(g.RazaoSocialEmitente + "|" + g.EnderecoEmitente + "|" + g.MunicipioEmitente + "|" + g.UFEmitente + "|" +
                g.CEPEmitente + "|" + g.TelefoneEmitente,
            "Emitente|Rua A|50308|SP|01001000|1133334444");
  // The last item that carried each field gives it.
  EXPECT_EQ(g.CodReceita, 100102);
  // The first item has 2025-01-31, but the second has no due date and leaves the field empty.
  EXPECT_EQ(g.DataVencimento, "");
  // The second item's document, 999 with tipo 01, does not replace the 555 given with tipo 10.
  EXPECT_EQ(g.NumDocOrigem, "555");
  EXPECT_EQ(g.DocDestinatario, "12345678909");
  EXPECT_EQ(g.TipoDocDestinatario, 1);
  EXPECT_EQ(g.MesAnoReferencia, "012025");
  // tipo 11 replaces valorGNRE.
  EXPECT_EQ(Dinheiro(g.ValorPrincipal), "800000");
  EXPECT_EQ(Dinheiro(g.TotalFECP), "30000");
  // 1.50 from tipo 31 in the second item; the 9.00 of tipo 77 is not added to it.
  EXPECT_EQ(Dinheiro(g.MultaICMS), "15000");
  EXPECT_EQ(g.DataLimitePagamento, "2025-02-10");
  // The leading zeros are dropped: 0000012345 becomes 12345.
  EXPECT_EQ(g.IdentificadorGuia, "12345");
  EXPECT_EQ(g.NumeroControle, "777");
  // Only the first of the two information lines is kept.
  EXPECT_EQ(g.InfoComplementares, "um");
  EXPECT_EQ(g.RepresentacaoNumerica + "|" + g.CodigoBarras + "|" + g.QRCodePayload, "8582|85820|000201");
  EXPECT_EQ(g.DadosPagamento.banco + g.DadosPagamento.txId, "237T1");
  // Day 45689 is 01/02/2025, and 08:00 is a third of a day.
  EXPECT_NEAR(g.DadosPagamento.data, 45689.0 + 8.0 / 24, 1e-6);

  const TGuiaCollectionItem& h = *r.guia.Items(1);
  EXPECT_EQ(h.SequencialGuia, 2);
  // Without tipo 11, valorGNRE stays; no identifier reads as "0".
  EXPECT_EQ(Dinheiro(h.ValorPrincipal), "100000");
  EXPECT_EQ(h.IdentificadorGuia, "0");
  // Rejections of the whole batch share one list. SequencialGuia ties each back to its guide,
  // which is the second for both of these.
  ASSERT_EQ(r.motivosRejeicao.Count(), 2);
  const TRejeicaoGuiaCollectionItem& m = *r.motivosRejeicao.Items(1);
  EXPECT_EQ(m.SequencialGuia, 2);
  EXPECT_EQ(m.CodMotivoRejeicao, 202);
  EXPECT_EQ(m.DescMotivoRejeicao, "UF invalida");
  EXPECT_EQ(m.NomeCampo, "ufFavorecida");
}

TEST(TResultLoteGNRE, RaizAusenteOuSemResultado) {
  TTResultLote_GNRE semRaiz;
  semRaiz.Leitor().SetArquivo("<outro><ambiente>2</ambiente></outro>");
  EXPECT_FALSE(semRaiz.LerXml());
  // The root is missing, so the 2 in the text is not read and the initial production value stays.
  EXPECT_EQ(semRaiz.ambiente, Amb::taProducao);

  // versao="2.00" inside a nested element is enough for 2.00.
  TTResultLote_GNRE r;
  r.Leitor().SetArquivo("<TResultLote_GNRE><ambiente>2</ambiente><numeroRecibo>1234567890</numeroRecibo>"
                        "<situacaoProcess versao=\"2.00\"><codigo>401</codigo></situacaoProcess></TResultLote_GNRE>");
  // No result element means false, although the header fields were already filled. A caller can
  // still learn from them why there are no guides.
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.ambiente, Amb::taHomologacao);
  EXPECT_EQ(r.numeroRecibo, "1234567890");
  EXPECT_EQ(r.situacaoProcess.codigo, 401);
  EXPECT_EQ(r.guia.Count(), 0);
}

}  // namespace
}  // namespace vero::documents::gnre
