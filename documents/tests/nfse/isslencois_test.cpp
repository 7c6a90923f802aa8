// The ISSLencois layout: the RPS element by element as the system lays it
// out (taker present or not, foreign taker, out-of-town tax), the returned
// note from a fixture, the RPS written and read back, and bad input.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const char* const kNameSpace = "http://www.exemplo.gov.br/nfse";

// Finds the writer by its registered name. The note is taken by non-const reference because
// writing also fills in its InfID.
std::string Escrever(TNFSe& n) {
  TProvedorABRASF prov(kNameSpace);
  return EscreverPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeW_ISSLencois", n);
}

// Base note that the cases below adjust. The RPS number "R-12" and the note number "77" differ on
// purpose, so the output shows which of them was used. Deductions, INSS and the city of incidence
// are left unset.
void Nota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "R-12";
  n.IdentificacaoRps.Serie = "A";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "4321";
  n.Numero = "77";
  n.DataEmissao = vero::rtl::EncodeDate(2026, 3, 11);
  // Given with punctuation, which the writer must strip: the document carries 12345678909.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09";
  n.Tomador.RazaoSocial = "Fulano";
  n.Tomador.Endereco.Endereco = "Rua A";
  n.Tomador.Endereco.Numero = "5";
  n.Tomador.Endereco.Bairro = "Centro";
  n.Tomador.Endereco.CodigoMunicipio = "3526803";
  n.Tomador.Contato.Email = "f@x.com";
  n.Servico.CodigoMunicipio = "3526803";
  n.Servico.Discriminacao = "Um;Dois";
  n.Servico.Valores.ValorServicos = 100;
  n.Servico.Valores.Aliquota = 5;
  n.Servico.Valores.ValorPis = 0.65;
  n.Servico.Valores.ValorCofins = 3;
  n.Servico.Valores.ValorIr = 1.5;
  n.Servico.Valores.ValorCsll = 1;
}

// The part of the output that follows from the amounts in Nota. PIS and COFINS appear twice, as
// plain values and as retentions, both from the same field. The rate has six decimals and the
// amounts two, and the unset deductions and INSS are still written as 0.00.
const std::string kValores =
    "<ValorTotal>100.00</ValorTotal><ValorDeducao>0.00</ValorDeducao><Aliquota>5.000000</Aliquota>"
    "<ValorPIS>0.65</ValorPIS><ValorCOFINS>3.00</ValorCOFINS><RetencaoIRRF>1.50</RetencaoIRRF>"
    "<RetencaoINSS>0.00</RetencaoINSS><RetencaoPIS>0.65</RetencaoPIS><RetencaoCOFINS>3.00</RetencaoCOFINS>"
    "<RetencaoCSLL>1.00</RetencaoCSLL><EnviarEmail>1</EnviarEmail><TributacaoISS>0</TributacaoISS>";

TEST(ISSLencoisEscritor, RpsElementoAElemento) {
  TNFSe n;
  Nota(n);
  // The whole document is compared, so the order of the elements, the empty Complemento and the
  // final line break all count. PASNF takes its number from Numero, 77, and not from the RPS
  // identification.
  EXPECT_EQ(Escrever(n),
            std::string("<Nota xmlns=\"http://www.exemplo.gov.br/nfse\"><Versao>1.1</Versao>"
                        "<InscricaoMunicipal>4321</InscricaoMunicipal>"
                        "<PASNF><Numero>77</Numero><Data>2026-03-11</Data></PASNF>"
                        "<Tomador><CPF_CNPJ>12345678909</CPF_CNPJ><Nome>Fulano</Nome>"
                        "<Endereco><Logradouro>Rua A</Logradouro><Numero>5</Numero><Complemento></Complemento>"
                        "<Bairro>Centro</Bairro><Municipio>3526803</Municipio></Endereco>"
                        "<Email>f@x.com</Email><Particular>1</Particular></Tomador>"
                        "<CidadeExecucao>3526803</CidadeExecucao><Descricao>Um;Dois</Descricao>") +
                kValores + "</Nota>\n");
  // The ID joins the digits of the RPS number with the series: "R-12" gives 12, and "A" follows.
  EXPECT_EQ(n.InfID.ID, "12A");
}

TEST(ISSLencoisEscritor, TomadorEFora) {
  // Each case changes the base note, then looks for one fragment that must be there and one that
  // must not. "(nada)" never occurs in the output, so it stands for having nothing to exclude.
  struct {
    const char* caso;
    void (*ajuste)(TNFSe&);
    const char* presente;
    const char* ausente;
  } casos[] = {
      {"tomador vazio",
       [](TNFSe& n) {
         // With no taker data the group is still written, but empty. The service's city is cleared
         // as well, and then CidadeExecucao is left out altogether.
         n.Tomador = TDadosTomador{};
         n.Servico.CodigoMunicipio.clear();
       },
       "<Tomador></Tomador><Descricao>", "<CidadeExecucao>"},
      {"estrangeiro", [](TNFSe& n) { n.Tomador.Endereco.UF = "EX"; }, "<Tomador><Nome>Fulano</Nome>", "<CPF_CNPJ>"},
      {"CNPJ", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "12.345.678/0001-95"; },
       "<Particular>0</Particular>", "<Particular>1"},
      {"só o telefone", [](TNFSe& n) {
         // A telephone alone is enough for the taker not to count as empty: the group opens with a
         // blank CPF_CNPJ and an Endereco, and without Nome.
         n.Tomador = TDadosTomador{};
         n.Tomador.Contato.Telefone = "1433330000";
       },
       "<Tomador><CPF_CNPJ></CPF_CNPJ><Endereco>", "<Nome>"},
      {"sem incidência fora", [](TNFSe&) {}, "</TributacaoISS></Nota>", "<RecolhimentoFora>"},
      {"fora, tomador retém",
       [](TNFSe& n) {
         // A city of incidence other than the service's 3526803 opens RecolhimentoFora. It repeats
         // the rate of 5 and writes Obrigacao 1 when the taker withholds the tax.
         n.Servico.MunicipioIncidencia = 3506003;
         n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
       },
       "<RecolhimentoFora><Aliquota>5.000000</Aliquota><Obrigacao>1</Obrigacao></RecolhimentoFora></Nota>", "(nada)"},
      {"fora, prestador retém",
       [](TNFSe& n) {
         // The same city with the provider withholding, which must give Obrigacao 0.
         n.Servico.MunicipioIncidencia = 3506003;
         n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtPrestador;
       },
       "<Obrigacao>0</Obrigacao>", "(nada)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    c.ajuste(n);
    const std::string xml = Escrever(n);
    EXPECT_NE(xml.find(c.presente), std::string::npos) << xml;
    EXPECT_EQ(xml.find(c.ausente), std::string::npos) << xml;
  }
}

// Counterpart of Escrever: finds the reader by name and returns its result, leaving the data in n.
bool Ler(TNFSe& n, const std::string& texto) {
  TProvedorABRASF prov(kNameSpace);
  return LerPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeR_ISSLencois", texto, n);
}

// Reads a complete returned note and checks what the reader derives as well as what it copies,
// such as the status, the kind of taker, the joined texts and the file name.
TEST(ISSLencoisLeitor, NotaDaFixtura) {
  TNFSe n;
  ASSERT_TRUE(Ler(n, RegistroFixtura("isslencois-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado);
  EXPECT_EQ(n.Numero, "842");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDate(2026, 3, 12));
  // No separate value is expected here: the competence equals the issue date.
  EXPECT_EQ(n.Competencia, n.DataEmissao);
  EXPECT_EQ(n.CodigoVerificacao, "VAL-842-X");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(n.Prestador.Endereco.xPais, "BRASIL");
  EXPECT_EQ(n.Prestador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.OrgaoGerador.CodigoMunicipio, "3526803");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 3526803);
  EXPECT_EQ(n.Servico.ItemListaServico, "1.07");
  EXPECT_EQ(n.Servico.xItemListaServico, "Suporte tecnico");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "77");
  EXPECT_EQ(n.DataEmissaoRps, vero::rtl::EncodeDate(2026, 3, 11));
  EXPECT_EQ(n.dhRecebimento, vero::rtl::EncodeDateTime(2026, 3, 12, 10, 20, 30, 0));
  // The line breaks of the description are expected as carriage return plus line feed.
  EXPECT_EQ(n.Servico.Discriminacao, "Primeira\r\nSegunda");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente SA");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Bauru");
  // The fixture's taker lives in 3506003 and the provider in 3526803, hence a company from outside
  // the city. The table in the next test changes that city and gets the other value.
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJforaMunicipio);
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(v.ValorIss, 5);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.ValorPis, 0);  // the retention element comes after and wins
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 1.5);
  // 100 of services less the 1.50 of federal retentions. The ISS of 5 is not taken off.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 98.5);
  EXPECT_TRUE(n.NfseCancelamento.Sucesso);
  EXPECT_EQ(n.NfseCancelamento.DataHora, vero::rtl::EncodeDate(2026, 3, 15));
  EXPECT_EQ(n.NfseCancelamento.Pedido.CodCancel, "2");
  // Several texts are joined into one field, separated by carriage return and line feed.
  EXPECT_EQ(n.InformacoesComplementares, "A\r\nB\r\nB2\r\nC");
  EXPECT_EQ(n.NomeArq, "842-nfse.xml");
}

// Changes one element of the fixture at a time and checks the fields that depend on it. The last
// case and the short note after the loop cover groups that are absent.
TEST(ISSLencoisLeitor, SituacaoTipoPessoaEGruposAusentes) {
  const struct {
    const char* caso;
    const char* de;
    const char* para;
    TStatusNFSe situacao;
    TTipoPessoa tipo;
    bool cancelamentoMantido;
  } casos[] = {
      {"situação 1", "<Situacao>0</Situacao>", "<Situacao>1</Situacao>", TStatusNFSe::snNormal,
       TTipoPessoa::tpPJforaMunicipio, false},
      {"mesmo município", "<CidadeIBGE>3506003</CidadeIBGE>", "<CidadeIBGE>3526803</CidadeIBGE>",
       TStatusNFSe::snCancelado, TTipoPessoa::tpPJdoMunicipio, false},
      {"pessoa física", "<TipoPessoa>1</TipoPessoa>", "<TipoPessoa>2</TipoPessoa>", TStatusNFSe::snCancelado,
       TTipoPessoa::tpPF, false},
      {"sem cancelamento", "<Cancelamento>", "<Outro>", TStatusNFSe::snCancelado, TTipoPessoa::tpPJforaMunicipio, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string xml = RegistroFixtura("isslencois-nfse.xml");
    const std::string de = c.de;
    // If the fixture no longer held the text, find would give npos and replace would throw, so a
    // case cannot pass without its change.
    xml.replace(xml.find(de), de.size(), c.para);
    // The closing tag, 15 characters long, has to be renamed too, or the document would not be
    // well formed.
    if (de == "<Cancelamento>") xml.replace(xml.find("</Cancelamento>"), 15, "</Outro>");
    TNFSe n;
    // Marker values put in before reading. One that survives shows that the reader left the field
    // alone.
    n.NfseCancelamento.Pedido.CodCancel = "antes";
    n.InformacoesComplementares = "antes";
    ASSERT_TRUE(Ler(n, xml));
    EXPECT_EQ(n.SituacaoNfse, c.situacao);
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, c.tipo);
    // Compares two truth values: the marker must survive exactly in the case whose cancellation
    // group was renamed.
    EXPECT_EQ(n.NfseCancelamento.Pedido.CodCancel == "antes", c.cancelamentoMantido);
  }
  TNFSe n;
  n.InformacoesComplementares = "antes";
  // A root and a number are enough for a successful read. The complementary information is absent,
  // so its earlier content stays.
  ASSERT_TRUE(Ler(n, "<Nota><Numero>5</Numero></Nota>"));
  EXPECT_EQ(n.InformacoesComplementares, "antes");
  EXPECT_EQ(n.Numero, "5");
}

// The RPS read back: what the writer writes and the RPS form reads.
// Lost on the way: the RPS number and series (only the ID keeps them), the
// taker's telephone and State, the description's line breaks (the RPS form
// reads "Descricao" into the service's own description as it stands).
TEST(ISSLencoisLeitor, RpsEscritoELido) {
  TNFSe n;
  Nota(n);
  // Makes the writer add RecolhimentoFora, from which the reader has to recover who withholds the
  // tax.
  n.Servico.MunicipioIncidencia = 3506003;
  n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
  // The first output is kept as the reference for the second writing at the end of the test.
  const std::string xml = Escrever(n);
  TNFSe lida;
  ASSERT_TRUE(Ler(lida, xml));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "4321");
  EXPECT_EQ(lida.Numero, "77");
  EXPECT_EQ(lida.DataEmissao, n.DataEmissao);
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(lida.Tomador.RazaoSocial, "Fulano");
  EXPECT_EQ(lida.Tomador.Endereco.Endereco, "Rua A");
  EXPECT_EQ(lida.Tomador.Endereco.Bairro, "Centro");
  EXPECT_EQ(lida.Tomador.Endereco.CodigoMunicipio, "3526803");
  EXPECT_EQ(lida.Tomador.Contato.Email, "f@x.com");
  EXPECT_EQ(lida.Servico.CodigoMunicipio, "3526803");
  EXPECT_EQ(lida.Servico.Descricao, "Um;Dois");
  const TValores& a = n.Servico.Valores;
  const TValores& b = lida.Servico.Valores;
  // Walks the amounts through pointers to members, so that the same comparison serves all of them.
  for (auto campo : {&TValores::ValorServicos, &TValores::ValorDeducoes, &TValores::Aliquota, &TValores::ValorPis,
                     &TValores::ValorCofins, &TValores::ValorIr, &TValores::ValorInss, &TValores::ValorCsll})
    EXPECT_DOUBLE_EQ(b.*campo, a.*campo);
  EXPECT_EQ(lida.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtTomador);
  // Written again, the same document.
  lida.IdentificacaoRps = n.IdentificacaoRps;
  // The reader put the text in Descricao, but the expected output comes from Discriminacao, so it
  // is moved before writing again.
  lida.Servico.Discriminacao = lida.Servico.Descricao;
  // RecolhimentoFora holds the rate and the obligation but not the city, so the city has to be put
  // back for the group to be written again.
  lida.Servico.MunicipioIncidencia = n.Servico.MunicipioIncidencia;
  EXPECT_EQ(Escrever(lida), xml);
}

// The RPS form too: the withheld PIS and COFINS, written after the plain
// ones, are the values read.
TEST(ISSLencoisLeitor, RpsRetencaoVenceOValorSimples) {
  TNFSe n;
  Nota(n);
  std::string xml = Escrever(n);
  // The writer gives both elements of a tax the same amount, so the retentions are changed by hand
  // to tell the two apart: 0.30 against 0.65, and 1.25 against 3.00. The closing "<" in the search
  // text makes it match the whole amount.
  for (const auto& [de, para] : {std::pair<std::string, std::string>{"<RetencaoPIS>0.65<", "<RetencaoPIS>0.30<"},
                                 {"<RetencaoCOFINS>3.00<", "<RetencaoCOFINS>1.25<"}}) {
    // Checked before the replacement, so a change in the writer's format fails here with the
    // document printed.
    ASSERT_NE(xml.find(de), std::string::npos) << xml;
    xml.replace(xml.find(de), de.size(), para);
  }
  TNFSe lida;
  ASSERT_TRUE(Ler(lida, xml));
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorPis, 0.30);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorCofins, 1.25);
}

TEST(ISSLencoisLeitor, EntradaRuim) {
  // Adapts Ler to the signature shared by the registry's checks. The third argument is not used by
  // this layout.
  const TRegistroLer ler = [](const std::string& texto, TNFSe& n, bool) { return Ler(n, texto); };
  RegistroConfereEntradaRuim(ler);
  // Repeats the bad-input check on the real fixture cut short, through the same adapter.
  RegistroConfereCortes(ler, {"isslencois-nfse.xml"}, 9, true);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
