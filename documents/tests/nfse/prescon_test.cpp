// The Prescon layout: the RPS as Python's json module reads it (one array,
// one object, every member in its order with its JSON type), the derived
// codes, the item code and the material deduction; the returned XML note
// with its two headers, the rate read twice, the totals and bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

const std::string kPasta = std::string(VERO_TESTDATA_DIR) + "/nfse-layouts-proprios3/";

std::string Fixtura(const std::string& nome) {
  // Binary mode keeps the fixture's line ends and bytes unchanged. A missing file gives an empty
  // text rather than an error, so the failure shows up in the caller's read.
  std::ifstream f(kPasta + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// "name<TAB>type<TAB>value" per member of the one object, as Python's json
// module reads the text; the first line says what the top level holds.
std::vector<std::string> Membros(const std::string& json) {
  // The JSON goes through a file, so no quoting for the shell is needed and quotes or accents
  // reach Python unchanged.
  vero::testsupport::TToolSandbox box("nfse-prescon");
  box.Write("doc.json", json);
  // type() is looked up exactly, which keeps booleans apart from integers, and repr() prints a
  // line break as \r\n in letters, so each member stays on one output line. An empty list fails at
  // d[0]; 2>&1 then brings Python's message into the failure text.
  const auto r = box.Run(
      "python3 -c \"import json\n"
      "d=json.load(open('doc.json',encoding='utf-8'))\n"
      "print(type(d).__name__, len(d), type(d[0]).__name__)\n"
      "k={str:'string',int:'integer',float:'number',bool:'boolean'}\n"
      "for n,v in d[0].items(): print(n+'\\t'+k.get(type(v),type(v).__name__)+'\\t'+repr(v))\" 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << json;
  std::vector<std::string> linhas;
  std::istringstream in(r.output);
  for (std::string l; std::getline(in, l);) linhas.push_back(l);
  return linhas;
}

// The member's "type<TAB>value", "(nenhum)" without it.
std::string Membro(const std::vector<std::string>& linhas, const std::string& nome) {
  // The tab is part of the search, so "valor" matches only its own line and not valorDeducao,
  // valorIss or valorTotalNota.
  for (const std::string& l : linhas)
    if (l.rfind(nome + "\t", 0) == 0) return l.substr(nome.size() + 1);
  // Has no tab, unlike the text of a real member; the table test below relies on that.
  return "(nenhum)";
}

class Prescon : public ::testing::Test {
 protected:
  // Loads the common RPS fixture and sets the fields that this layout needs beyond it. The note is
  // an out parameter because the ASSERT macros work only in functions returning void.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Fixtura("rps.ini"), n, prov));
    n.Numero = "123";
    n.DataEmissao = vero::rtl::EncodeDateTime(2024, 5, 6, 10, 20, 30, 0);
    n.OutrasInformacoes = "Pedido 88";
    TDadosTomador& t = n.Tomador;
    // Written as 'F' in tipoDocTomador.
    t.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
    t.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
    // Type and name are kept apart in the note and joined by a blank in the output: Rua and das
    // Flores give 'Rua das Flores'. The construction address below works the same way.
    t.Endereco.TipoLogradouro = "Rua";
    t.Endereco.Endereco = "das Flores";
    t.Endereco.Complemento = "Casa 2";
    t.Endereco.xPais = "Brasil";
    // The construction site's address is what the layout writes as the place of service, in the
    // members ending in Servico.
    TEndereco& obra = n.ConstrucaoCivil.Endereco;
    obra.TipoLogradouro = "Avenida";
    obra.Endereco = "da Obra";
    obra.Numero = "9";
    obra.Complemento = "Lote 4";
    obra.Bairro = "Industrial";
    obra.xMunicipio = "Palhoca";
    obra.UF = "SC";
    obra.CEP = "88130000";
    obra.xPais = "Brasil";
    TValores& v = n.Servico.Valores;
    v.ValorInss = 1.25;
    v.ValorIr = 2.5;
    v.ValorCsll = 0.75;
    v.ValorCofins = 4.5;
    v.DescontoCondicionado = 3;
    // Shows in the written total: 150 - 1.5 = 148.5. The conditional discount of 3 has its own
    // member and doesn't lower that total.
    v.DescontoIncondicionado = 1.5;
    v.ValorDeducoes = 12;
    n.OptanteSimplesNacional = TnfseSimNao::snNao;
    n.OptanteMEISimei = TnfseSimNao::snNao;
    // Written as 'M' in tipoIss; the derived-code cases cover the values that give 'F'.
    n.FrmRec = TFrmRec::frmFixoMensal;
    // deducaoMaterial needs this flag as well as the item added below; the derived-code cases take
    // away each in turn and expect 0.
    n.DeducaoMateriais = TnfseSimNao::snSim;
    TDeducaoCollectionItem& d = *n.Servico.Deducao.New();
    d.TipoDeducao = TTipoDeducao::tdMateriais;
    d.ValorDeduzir = 12;
  }
  // Returns the JSON text of the note. Alerts are copied out only when the caller passes a place
  // for them.
  std::string Escrever(TNFSe& n, std::string* alertas = nullptr) {
    auto w = CriarEscritorProprio(prov, "TNFSeW_Prescon");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    w->NFSe = &n;
    EXPECT_TRUE(w->GerarXml());
    if (alertas != nullptr) *alertas = Alertas(*w);
    // This writer's result is plain text in ConteudoTexto, so its XML document must hold nothing
    // once the declaration is removed.
    EXPECT_EQ(SemDeclaracao(w->Document().SaveToXml()), "");
    return w->ConteudoTexto.Text();
  }
  // Gives the bad-input checks one entry for both kinds of source, XML text or INI, chosen by the
  // last argument.
  bool Ler(const std::string& texto, TNFSe& n, bool ini = false) {
    return LerPorNome(prov, Fam::Proprio, "TNFSeR_Prescon", texto, n, ini);
  }

  TProvedorABRASF prov{""};
};

TEST_F(Prescon, FixtureWritesOneObjectWithEveryMemberInOrder) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const std::vector<std::string> l = Membros(Escrever(n, &alertas));
  // The full output in order, so a member that is moved, renamed, added or changes its JSON type
  // breaks the comparison. Whole amounts appear as integers, such as 150 for valor, and fractions
  // as numbers, such as 148.5. The address members aren't grouped: CEPTomador comes after
  // logradouroServico.
  const std::vector<std::string> esperado = {
      "list 1 dict",
      "im\tstring\t'12345'",
      "NumeroNota\tstring\t'123'",
      "DataEmissao\tstring\t'2024-05-06'",
      "NomeTomador\tstring\t'Cliente de Teste'",
      "tipoDocTomador\tstring\t'F'",
      "documentoTomador\tstring\t'12345678909'",
      "InscricaoEstadualTomador\tstring\t'ISENTO'",
      "logradouroTomador\tstring\t'Rua das Flores'",
      "numeroTomador\tstring\t'100'",
      "complementoTomador\tstring\t'Casa 2'",
      "bairroTomador\tstring\t'Centro'",
      "cidadeTomador\tstring\t'Florianopolis'",
      "ufTomador\tstring\t'SC'",
      "PAISTomador\tstring\t'Brasil'",
      "emailTomador\tstring\t'cliente@example.com'",
      "logradouroServico\tstring\t'Avenida da Obra'",
      "CEPTomador\tstring\t'88010-000'",
      "numeroServico\tstring\t'9'",
      "complementoServico\tstring\t'Lote 4'",
      "bairroServico\tstring\t'Industrial'",
      "cidadeServico\tstring\t'Palhoca'",
      "ufServico\tstring\t'SC'",
      "issRetido\tstring\t'0'",
      "devidoNoLocal\tstring\t'0'",
      "observacao\tstring\t'Pedido 88'",
      "INSS\tnumber\t1.25",
      "IRPJ\tnumber\t2.5",
      "CSLL\tnumber\t0.75",
      "COFINS\tnumber\t4.5",
      "PISPASEP\tnumber\t1.5",
      "CEPServico\tstring\t'88130000'",
      "PAISServico\tstring\t'Brasil'",
      "descricao\tstring\t'Desenvolvimento\\r\\nSuporte'",
      "atividade\tstring\t'107'",
      "valor\tinteger\t150",
      "aliquota\tinteger\t2",
      "deducaoMaterial\tinteger\t12",
      "descontoCondicional\tinteger\t3",
      "descontoIncondicional\tnumber\t1.5",
      "valorDeducao\tinteger\t12",
      "baseCalculo\tinteger\t150",
      "valorIss\tinteger\t3",
      "valorTotalNota\tnumber\t148.5",
      "tipoEnquadramento\tstring\t''",
      "tipoIss\tstring\t'M'",
      "hashMd5\tstring\t''",
  };
  EXPECT_EQ(l, esperado);
  // A complete note must raise no alert.
  EXPECT_EQ(alertas, "");
}

TEST_F(Prescon, DerivedCodesByTheirRules) {
  // One rule per row: the case changes the complete note, and valor is the expected value as
  // Python's repr prints it, so texts carry single quotes and numbers don't.
  struct TCaso {
    const char* caso;
    void (*preparar)(TNFSe&);
    const char* membro;
    const char* valor;
  };
  using R = TnfseIssRetido;
  using RR = TnfseResponsavelRetencao;
  const TCaso casos[] = {
      {"pessoa fisica", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF; },
       "tipoDocTomador", "'F'"},
      {"exterior", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJforaPais; },
       "tipoDocTomador", "'E'"},
      {"nao identificada",
       [](TNFSe& n) { n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPFNaoIdentificada; },
       "tipoDocTomador", "'J'"},
      {"fora do municipio",
       [](TNFSe& n) { n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJforaMunicipio; },
       "tipoDocTomador", "'J'"},
      {"normal, municipios iguais",
       [](TNFSe& n) {
         // The four devidoNoLocal rows set retention, the responsible party and both cities. Equal
         // cities give 1 only when the customer withholds, as in the next row; with different
         // cities the customer's retention gives 0 and the intermediary's substitution gives 1.
         n.Servico.Valores.IssRetido = R::stNormal;
         n.Servico.ResponsavelRetencao = RR::rtPrestador;
         n.Tomador.Endereco.CodigoMunicipio = n.Prestador.Endereco.CodigoMunicipio = "4205407";
       },
       "devidoNoLocal", "'0'"},
      {"retido pelo tomador, iguais",
       [](TNFSe& n) {
         n.Servico.Valores.IssRetido = R::stRetencao;
         n.Servico.ResponsavelRetencao = RR::rtTomador;
         n.Tomador.Endereco.CodigoMunicipio = n.Prestador.Endereco.CodigoMunicipio = "4205407";
       },
       "devidoNoLocal", "'1'"},
      {"retido pelo tomador, diferentes",
       [](TNFSe& n) {
         n.Servico.Valores.IssRetido = R::stRetencao;
         n.Servico.ResponsavelRetencao = RR::rtTomador;
         n.Prestador.Endereco.CodigoMunicipio = "4205407";
         // The same number with a leading zero counts as a different city: the codes are compared
         // as text, so the result is '0' here and not '1'.
         n.Tomador.Endereco.CodigoMunicipio = "04205407";
       },
       "devidoNoLocal", "'0'"},
      {"substituicao pelo intermediario, diferentes",
       [](TNFSe& n) {
         n.Servico.Valores.IssRetido = R::stSubstituicao;
         n.Servico.ResponsavelRetencao = RR::rtIntermediario;
         n.Prestador.Endereco.CodigoMunicipio = "4205407";
         n.Tomador.Endereco.CodigoMunicipio = "4106902";
       },
       "devidoNoLocal", "'1'"},
      {"retido", [](TNFSe& n) { n.Servico.Valores.IssRetido = R::stRetencao; }, "issRetido", "'1'"},
      {"nenhum", [](TNFSe& n) { n.Servico.Valores.IssRetido = R::stNenhum; }, "issRetido", "'1'"},
      {"normal", [](TNFSe& n) { n.Servico.Valores.IssRetido = R::stNormal; }, "issRetido", "'0'"},
      {"simples e MEI",
       [](TNFSe& n) { n.OptanteSimplesNacional = n.OptanteMEISimei = TnfseSimNao::snSim; }, "tipoEnquadramento",
       "'N'"},
      {"so MEI", [](TNFSe& n) { n.OptanteMEISimei = TnfseSimNao::snSim; }, "tipoEnquadramento", "'E'"},
      {"fixo anual", [](TNFSe& n) { n.FrmRec = TFrmRec::frmFixoAnual; }, "tipoIss", "'F'"},
      {"nenhuma forma", [](TNFSe& n) { n.FrmRec = TFrmRec::frmNenhum; }, "tipoIss", "'F'"},
      {"sem tipo de logradouro", [](TNFSe& n) { n.Tomador.Endereco.TipoLogradouro.clear(); }, "logradouroTomador",
       "'das Flores'"},
      {"obra sem endereco", [](TNFSe& n) { n.ConstrucaoCivil.Endereco = TEndereco(); }, "logradouroServico", "''"},
      {"item 1.07", [](TNFSe& n) { n.Servico.ItemListaServico = "1.07"; }, "atividade", "'107'"},
      {"item 14.01", [](TNFSe& n) { n.Servico.ItemListaServico = "14.01"; }, "atividade", "'1401'"},
      {"item 010101", [](TNFSe& n) { n.Servico.ItemListaServico = "01.01.01"; }, "atividade", "'10101'"},
      {"data zero", [](TNFSe& n) { n.DataEmissao = 0; }, "DataEmissao", "''"},
      {"sem deducao de materiais", [](TNFSe& n) { n.DeducaoMateriais = TnfseSimNao::snNao; }, "deducaoMaterial",
       "0"},
      {"primeira deducao de materiais",
       [](TNFSe& n) {
         // Replaces the item added by Nota with three: 99 of another type, then materials of 7.5
         // and of 40. The expected 7.5 is the first materials item, so neither the first item of
         // the list nor the sum of 47.5 would pass.
         n.Servico.Deducao.Clear();
         TDeducaoCollectionItem& outra = *n.Servico.Deducao.New();
         outra.TipoDeducao = TTipoDeducao::tdSubEmpreitada;
         outra.ValorDeduzir = 99;
         n.Servico.Deducao.New()->TipoDeducao = TTipoDeducao::tdMateriais;
         n.Servico.Deducao.Items(1)->ValorDeduzir = 7.5;
         n.Servico.Deducao.New()->TipoDeducao = TTipoDeducao::tdMateriais;
         n.Servico.Deducao.Items(2)->ValorDeduzir = 40;
       },
       "deducaoMaterial", "7.5"},
      {"deducoes de outro tipo",
       [](TNFSe& n) { n.Servico.Deducao.Items(0)->TipoDeducao = TTipoDeducao::tdValor; }, "deducaoMaterial", "0"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    // Has to follow Nota, which would otherwise overwrite the case's values.
    c.preparar(n);
    const std::string m = Membro(Membros(Escrever(n)), c.membro);
    // Drops the JSON type and compares the value alone. For a missing member find() gives npos,
    // and npos + 1 is 0, so the whole marker "(nenhum)" is compared and appears in the failure.
    EXPECT_EQ(m.substr(m.find('\t') + 1), c.valor);
  }
}

TEST_F(Prescon, ItemCodeFormatIgnoresTheCityParameters) {
  for (const char* parametro : {"", "NaoFormatarItemServico:", "FormatarItemServicoNaoSeAplica:"}) {
    SCOPED_TRACE(parametro);
    // Each pass replaces the parameters of the fixture's provider. With none, and with either
    // formatting switch, the item has to come out as 107.
    prov.Geral.Params.SetParams(parametro);
    TNFSe n;
    Nota(n);
    EXPECT_EQ(Membro(Membros(Escrever(n)), "atividade"), "string\t'107'");
  }
}

TEST_F(Prescon, EmptyNoteStillHasEveryMember) {
  TNFSe n;
  std::string alertas;
  const std::vector<std::string> l = Membros(Escrever(n, &alertas));
  // The summary line plus 46 members. The check is fatal because the next lines index up to l[46].
  ASSERT_EQ(l.size(), 47u);
  EXPECT_EQ(l[0], "list 1 dict");
  EXPECT_EQ(l[46], "hashMd5\tstring\t''");
  EXPECT_EQ(Membro(l, "DataEmissao"), "string\t''");
  EXPECT_EQ(Membro(l, "valor"), "integer\t0");
  EXPECT_EQ(Membro(l, "NomeTomador"), "string\t''");
  EXPECT_EQ(alertas, "");
}

TEST_F(Prescon, ReturnedNoteFixture) {
  // The built-in service table, for the item's description.
  RegistrarRecursosNFSe();
  TNFSe n;
  // A marker value: the totals of the document must replace it, as the 990 checked further down
  // shows.
  n.Servico.Valores.ValorServicos = 5;
  ASSERT_TRUE(Ler(Fixtura("prescon-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "000123");
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(n.Competencia, EncodeDate(2024, 3, 15));
  EXPECT_EQ(n.CodigoVerificacao, "AB12-CD34");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  const TDadosPrestador& p = n.Prestador;
  EXPECT_EQ(p.RazaoSocial, "Construtora Exemplo Ltda");
  // The document has one name for the provider, and the reader puts it in both fields; the
  // customer's name is handled alike.
  EXPECT_EQ(p.NomeFantasia, "Construtora Exemplo Ltda");
  EXPECT_EQ(p.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(p.IdentificacaoPrestador.InscricaoMunicipal, "7788");
  EXPECT_EQ(p.Endereco.Endereco, "Rua do Comercio");
  EXPECT_EQ(p.Endereco.Complemento, "Sala 3");
  EXPECT_EQ(p.Endereco.xMunicipio, "Ourinhos");
  EXPECT_EQ(p.Endereco.CEP, "19900000");
  EXPECT_EQ(p.Contato.Telefone, "1433220000");
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.RazaoSocial, "Cliente Comprador SA");
  EXPECT_EQ(t.NomeFantasia, "Cliente Comprador SA");
  EXPECT_EQ(t.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(t.Endereco.Endereco, "Rua das Palmeiras");
  EXPECT_EQ(t.Endereco.xMunicipio, "Assis");
  EXPECT_EQ(t.Contato.Email, "compras@cliente.example");
  // The place of service comes from the provider's group.
  const TEndereco& obra = n.ConstrucaoCivil.Endereco;
  EXPECT_EQ(obra.Endereco, "Avenida da Obra");
  EXPECT_EQ(obra.Numero, "12");
  EXPECT_EQ(obra.xMunicipio, "Salto Grande");
  EXPECT_EQ(obra.xPais, "Brasil");
  const TDadosServico& s = n.Servico;
  EXPECT_EQ(s.ItemListaServico, "1401");
  // Compared by its beginning only, so the rest of the table's wording may change without breaking
  // the test.
  EXPECT_EQ(s.xItemListaServico.rfind("Lubrifica", 0), 0u) << s.xItemListaServico;
  EXPECT_EQ(s.Discriminacao, "Revisao\r\npreventiva");
  EXPECT_DOUBLE_EQ(s.Valores.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(s.Valores.RetencoesFederais, 72.5);
  EXPECT_EQ(s.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_EQ(n.OutrasInformacoes, "Obra 7\r\nconsulte https://prescon.example/nota?n=123&c=AB12 para validar");
  // Taken out of the remarks above, where the address stands in the middle of a sentence: it ends
  // at the blank before "para" and keeps its plain ampersand.
  EXPECT_EQ(n.Link, "https://prescon.example/nota?n=123&c=AB12");
  EXPECT_DOUBLE_EQ(s.Valores.DescontoCondicionado, 5);
  EXPECT_DOUBLE_EQ(s.Valores.DescontoIncondicionado, 10);
  EXPECT_DOUBLE_EQ(s.Valores.ValorDeducoes, 120);
  // Equals the net value of 990 less the deductions of 120. The ISS below is 2.5% of it: 870 x
  // 0.025 = 21.75.
  EXPECT_DOUBLE_EQ(s.Valores.BaseCalculo, 870);
  EXPECT_DOUBLE_EQ(s.Valores.ValorIss, 21.75);
  // The totals' net value over the service value.
  EXPECT_DOUBLE_EQ(s.Valores.ValorServicos, 990);
  // The materials deduction of the totals also becomes an item of the list; a zero deduction adds
  // none, as the edge cases show.
  ASSERT_EQ(s.Deducao.Count(), 1);
  EXPECT_EQ(s.Deducao.Items(0)->TipoDeducao, TTipoDeducao::tdMateriais);
  EXPECT_DOUBLE_EQ(s.Deducao.Items(0)->ValorDeduzir, 120);
}

TEST_F(Prescon, ReturnedNoteEdgeCases) {
  struct TCaso {
    const char* caso;
    const char* xml;
    void (*conferir)(const TNFSe&);
  };
  // Rate and retention have their own rules here. "2,5" is read as 2.5, while "1.002,5" with its
  // thousands point and "isenta" both give 0 without failing the read. An issretido that is
  // absent, or that holds N, gives stRetencao.
  const TCaso casos[] = {
      {"sem cabecalho nada e lido",
       "<NFe><DadosTomador><razaoSocial>X</razaoSocial></DadosTomador><Totais><valorIss>9</valorIss></Totais></NFe>",
       [](const TNFSe& n) {
         // Without a header group the reader leaves the note alone, although the customer and the
         // totals are in the document. The read itself still succeeds and marks the note as an
         // NFS-e.
         EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 0);
         EXPECT_EQ(n.Link, "");
       }},
      {"cabecalho com a outra grafia",
       "<NFe><NfeCabecalho><numeroNota>7</numeroNota><notacancelada>0</notacancelada></NfeCabecalho></NFe>",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Numero, "7");
         // A notacancelada of 0 doesn't set a status, so the value given before the read remains;
         // the fixture above covers the cancelled note.
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snSubstituido);
         EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
       }},
      {"aliquota com virgula",
       "<NFe><NfeCabecario/><DetalhesServico><aliquota>2,5</aliquota></DetalhesServico></NFe>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 2.5); }},
      {"aliquota com milhar",
       "<NFe><NfeCabecario/><DetalhesServico><aliquota>1.002,5</aliquota></DetalhesServico></NFe>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 0); }},
      {"aliquota sem numero",
       "<NFe><NfeCabecario/><DetalhesServico><aliquota>isenta</aliquota></DetalhesServico></NFe>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 0); }},
      {"issretido ausente e retido",
       "<NFe><NfeCabecario/><DetalhesServico><codigo>0107</codigo></DetalhesServico></NFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao); }},
      {"issretido N e retido",
       "<NFe><NfeCabecario/><DetalhesServico><issretido>N</issretido></DetalhesServico></NFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao); }},
      {"deducao de materiais zero",
       "<NFe><NfeCabecario/><Totais><deducaoMaterial>0</deducaoMaterial></Totais></NFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.Deducao.Count(), 0); }},
      {"grupos com prefixo",
       "<p:NFe xmlns:p=\"urn:x\"><p:NfeCabecario><p:numeroNota>8</p:numeroNota></p:NfeCabecario>"
       "<p:Totais><p:valorLiquidoNota>10.5</p:valorLiquidoNota></p:Totais></p:NFe>",
       [](const TNFSe& n) {
         // The groups and their members are found in spite of the prefix p.
         EXPECT_EQ(n.Numero, "8");
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 10.5);
         EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
       }},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    // The name and the status are given before reading, so the cases can tell a field left
    // untouched from one that was read as empty.
    n.Tomador.RazaoSocial = "antes";
    n.SituacaoNfse = TStatusNFSe::snSubstituido;
    ASSERT_TRUE(Ler(c.xml, n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    c.conferir(n);
  }
}

TEST_F(Prescon, BadInputGetsTheFramesErrorsNeverACrash) {
  // The shared checks know nothing of this layout, so they get Ler wrapped in a lambda that takes
  // the text, the note and the INI switch.
  RegistroConfereEntradaRuim([this](const std::string& texto, TNFSe& n, bool ini) { return Ler(texto, n, ini); });
  // Repeats the checks on cut versions of the real document. The path starts with ".." because it
  // is given relative to another fixture folder, not to kPasta.
  RegistroConfereCortes([this](const std::string& texto, TNFSe& n, bool ini) { return Ler(texto, n, ini); },
                        {"../nfse-layouts-proprios3/prescon-nfse.xml"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
