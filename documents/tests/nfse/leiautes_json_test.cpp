// The JSON layouts (Aspec, Bauhaus, eISS): each writer's document as
// node's JSON.parse reads it, member by member with its JSON type, against
// the members the systems expect; the shared note reader over fixtures of
// both kinds with each reader's differences; the Aspec and Bauhaus INI
// forms; round trips and bad input (through the XTRTecnologia reader too,
// which reads the same note layout).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/Aspec/AspecCampos.h"
#include "documents/nfse/layouts/Bauhaus/BauhausCampos.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaCampos.h"
#include "documents/nfse/layouts/eISS/eISSCampos.h"
#include "documents/tests/nfse/IniNFSeTeste.h"
#include "documents/tests/nfse/JsonPeloNode.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// The trailing slash lets LerArquivo append a bare file name.
const std::string kDados = std::string(VERO_SOURCE_DIR) + "/testdata/nfse-json/";

// Binary mode keeps the line ends of the fixture as they are on disk. A missing file raises
// nothing and gives an empty text, so a test that depends on the content has to check for that
// itself.
std::string LerArquivo(const std::string& nome) {
  std::ifstream f(kDados + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// GoogleTest builds a new fixture object for each test, so a provider setting changed in one test
// does not carry over to another.
class LeiautesJson : public ::testing::Test {
 protected:
  // Maps municipality codes to name and state. Readers get this table through IniParams, which is
  // how a note that carries a code ends up with "São Paulo" and "SP".
  void SetUp() override {
    municipios.LoadFromText("[3550308]\nNome=São Paulo\nUF=SP\n[3509502]\nNome=Campinas\nUF=SP\n");
  }
  // The note of the INI fixture, as the monitor hands it over.
  void LerFixtureIni(TNFSe& n, const std::string& nome = "rps.ini") {
    // A failed ASSERT in a helper leaves the helper, not the test that called it. The test then
    // goes on with whatever the note holds.
    ASSERT_TRUE(LerIniNFSe(LerArquivo(nome), n, prov));
  }
  // Runs a writer the way the tests below need it: no alerts, no XML tree, and the finished
  // document in ConteudoTexto. It expects generation to succeed, so the tests for raised errors
  // drive the writer themselves.
  std::string Escrever(const std::string& classe, TNFSe& n) {
    auto w = CriarEscritorProprio(prov, classe);
    EXPECT_NE(w, nullptr) << classe;
    // EXPECT_NE records the failure but goes on, and ASSERT cannot be used in a function that
    // returns a value. The explicit check is what keeps the next lines from using a null writer.
    if (w == nullptr) return {};
    w->NFSe = &n;
    // The access key shows up in the Aspec document as "tokenRPS".
    w->WSChaveAcesso = "tok-123";
    EXPECT_TRUE(w->GerarXml());
    EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
    EXPECT_EQ(w->Document().Root(), nullptr);
    return w->ConteudoTexto.Text();
  }
  // Prepares a reader without running it; the caller picks LerXml for the JSON document or LerIni
  // for the INI form. The reader keeps a pointer to the note and to the municipality table, so
  // both must outlive it.
  std::unique_ptr<TNFSeRClass> Leitor(const std::string& classe, TNFSe& n, const std::string& texto) {
    auto r = CriarLeitorProprio(prov, classe);
    EXPECT_NE(r, nullptr) << classe;
    r->NFSe = &n;
    r->IniParams = &municipios;
    r->SetArquivo(texto);
    return r;
  }
  TProvedorABRASF prov;
  vero::rtl::TMemIniFile municipios;
};

// ======== writers ========

TEST_F(LeiautesJson, AspecEscreveUmaListaComUmObjetoDeTodosOsMembros) {
  if (!NodeInstalado()) GTEST_SKIP() << "node";
  TNFSe n;
  LerFixtureIni(n);
  // Each row gives a path, the JSON type and the value; for an object or array the third column is
  // its number of members. The 36 of "$[0]" therefore also catches an extra member that no row
  // names. The amounts of the fixture fit together: 1138.43 less 10.5 deductions and 8.75
  // unconditional discount is the base of 1119.18.
  ConfereJson(Escrever("TNFSeW_Aspec", n),
              {
                  {"$", "array", "1"},
                  {"$[0]", "object", "36"},
                  {"$[0].cnpjPessoaPrestador", "string", "11.222.333/0001-81"},
                  {"$[0].cnpjPessoaTomador", "string", "98765432000199"},
                  {"$[0].nomePessoaTomador", "string", "Açougue Três Irmãos Ltda"},
                  {"$[0].razaoSocialPessoaTomador", "string", "Açougue Três Irmãos Ltda"},
                  {"$[0].nomeFantasiaTomador", "string", "Três Irmãos"},
                  {"$[0].bairroId", "string", "3509502"},
                  {"$[0].logradouroId", "string", "3509502"},
                  {"$[0].bairroEnderecoTomador", "string", "Centro"},
                  {"$[0].logradouroEnderecoTomador", "string", "Rua José Paulino"},
                  {"$[0].numeroEnderecoTomador", "string", "45A"},
                  {"$[0].complementoEnderecoTomador", "string", "sala 2"},
                  {"$[0].inscricaoEstadualTomador", "string", "110042490114"},
                  {"$[0].inscricaoMunicipalTomador", "string", "998877"},
                  {"$[0].dddFixoTomador", "string", "199"},
                  {"$[0].telefoneFixoTomador", "string", "987654321"},
                  {"$[0].emailTomador", "string", "compras@tresirmaos.com.br"},
                  {"$[0].paisLocalPrestacaoServico", "object", "1"},
                  {"$[0].paisLocalPrestacaoServico.codigoBacen", "integer", "1058"},
                  {"$[0].localPrestacaoServico", "object", "1"},
                  {"$[0].localPrestacaoServico.codIBGE", "integer", "3509502"},
                  {"$[0].servico", "object", "1"},
                  {"$[0].servico.codigo", "string", "07.02"},
                  {"$[0].aliquota", "number", "2.5"},
                  {"$[0].issRetidoPeloTomador", "string", "SIM"},
                  {"$[0].discriminacaoServico", "string", "Reforma\\r\\npintura"},
                  {"$[0].valorTotal", "number", "1138.43"},
                  {"$[0].valorDeducoes", "number", "10.5"},
                  {"$[0].descontoCondicionado", "number", "3.25"},
                  {"$[0].descontoIncondicionado", "number", "8.75"},
                  {"$[0].valorBaseCalculo", "number", "1119.18"},
                  {"$[0].cofins", "number", "34.15"},
                  {"$[0].csll", "number", "11.38"},
                  {"$[0].inss", "number", "12.25"},
                  {"$[0].irrf", "number", "17.08"},
                  {"$[0].pisPasep", "number", "7.4"},
                  {"$[0].rpsDataEmissaoStr", "string", "04/03/2024"},
                  {"$[0].rpsSerie", "string", "7"},
                  {"$[0].rpsNumero", "integer", "1234"},
                  {"$[0].tokenRPS", "string", "tok-123"},
              });
}

// Covers the choices the full fixture cannot show at once: which member name a document gets, how
// a telephone number is split, and whose city counts as the place of service.
TEST_F(LeiautesJson, AspecNomesDoDocumentoTelefoneELocalDaPrestacao) {
  // Writes the note, checks that the list holds one object, and parses that object again from its
  // own text. The result thus does not depend on the list, which is gone when the lambda returns.
  auto objeto = [this](TNFSe& n) {
    const std::string t = Escrever("TNFSeW_Aspec", n);
    auto lista = vero::foundation::TVozuJSONArray::Parse(t);
    EXPECT_EQ(lista->Count(), 1);
    return vero::foundation::TVozuJSONObject::Parse(lista->ItemAsJSONObject(0)->ToJSON());
  };
  struct Caso {
    std::string Prestador, Tomador, MembroPrestador, MembroTomador;
  } documentos[] = {
      {"123.456.789-01", "", "cpfPessoaPrestador", "cnpjPessoaTomador"},
      {"11222333000181", "12345678901", "cnpjPessoaPrestador", "cpfPessoaTomador"},
      {"1234567890", "123456789012", "cnpjPessoaPrestador", "cnpjPessoaTomador"},
  };
  // Eleven digits make a CPF and any other length goes under the CNPJ name: "123.456.789-01" is a
  // CPF once its punctuation is disregarded, while 10 digits, 12 digits and an empty text are not.
  // The value itself is written as given, punctuation included.
  for (const Caso& c : documentos) {
    TNFSe n;
    // The RPS number and the taker's municipality must both be whole numbers, or the Aspec writer
    // raises. That is why even the smallest note here sets the two.
    n.IdentificacaoRps.Numero = "1";
    n.Tomador.Endereco.CodigoMunicipio = "3550308";
    n.Prestador.IdentificacaoPrestador.CNPJCPF = c.Prestador;
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.Tomador;
    auto o = objeto(n);
    EXPECT_TRUE(o->HasValue(c.MembroPrestador)) << c.Prestador;
    EXPECT_EQ(o->GetAsString(c.MembroPrestador), c.Prestador);
    EXPECT_TRUE(o->HasValue(c.MembroTomador)) << c.Tomador;
    EXPECT_EQ(o->GetAsString(c.MembroTomador), c.Tomador);
  }
  struct Fone {
    std::string Telefone, DDD, Numero;
  } fones[] = {{"11987654321", "119", "987654321"}, {"1234", "123", "34"}, {"12", "12", ""}, {"", "", ""},
               {"551133334444555", "551", "11333344445"}};
  // The code is the first three characters, and the number is at most eleven characters counted
  // from the third on, so the third appears in both. "11987654321" gives "119" and "987654321"; of
  // "551133334444555" the number keeps "11333344445" and drops the last two digits. A text of two
  // characters leaves the number empty.
  for (const Fone& f : fones) {
    TNFSe n;
    n.IdentificacaoRps.Numero = "1";
    n.Tomador.Endereco.CodigoMunicipio = "3550308";
    n.Tomador.Contato.Telefone = f.Telefone;
    auto o = objeto(n);
    EXPECT_EQ(o->GetAsString("dddFixoTomador"), f.DDD) << f.Telefone;
    EXPECT_EQ(o->GetAsString("telefoneFixoTomador"), f.Numero) << f.Telefone;
  }
  // The place of service is the provider's city only when asked; names are trimmed.
  TNFSe n;
  n.IdentificacaoRps.Numero = "9";
  n.Prestador.Endereco.CodigoMunicipio = "4106902";
  n.Tomador.Endereco.CodigoMunicipio = "3550308";
  n.Tomador.RazaoSocial = "  Loja  ";
  // Substitution is not retention by the taker for this layout, so it is written as "NAO"; the
  // full fixture above shows the "SIM" side.
  n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
  auto tomador = objeto(n);
  EXPECT_EQ(tomador->GetAsJSONObject("localPrestacaoServico")->GetAsInteger("codIBGE"), 3550308);
  EXPECT_EQ(tomador->GetAsString("nomePessoaTomador"), "Loja");
  EXPECT_EQ(tomador->GetAsString("issRetidoPeloTomador"), "NAO");
  // Provider and taker are in different cities, so the change from 3550308 to 4106902 can come
  // from this setting alone.
  n.LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpPrestador;
  EXPECT_EQ(objeto(n)->GetAsJSONObject("localPrestacaoServico")->GetAsInteger("codIBGE"), 4106902);
}

// Aspec converts the RPS number and the municipality strictly: letters, an empty text or a dot
// raise with the offending text in the message. Bauhaus writes 0 for the same kind of input.
TEST_F(LeiautesJson, AspecNumeroOuMunicipioQueNaoSaoInteirosLevantamSemDeixarTexto) {
  struct Caso {
    std::string Numero, Municipio, Mensagem;
  } casos[] = {
      {"12A", "3550308", "\"12A\" is an invalid integer"},
      {"", "3550308", "\"\" is an invalid integer"},
      {"12", "", "\"\" is an invalid integer"},
      {"12", "35.503", "\"35.503\" is an invalid integer"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    n.IdentificacaoRps.Numero = c.Numero;
    n.Tomador.Endereco.CodigoMunicipio = c.Municipio;
    auto w = CriarEscritorProprio(prov, "TNFSeW_Aspec");
    w->NFSe = &n;
    // The leftover line shows that the writer empties its text before it can raise. Without that,
    // a caller that catches the error could send the document of an earlier note.
    w->ConteudoTexto.Add("restos de antes");
    EXPECT_EQ(RegistroMensagem([&] { w->GerarXml(); }), c.Mensagem);
    EXPECT_EQ(w->ConteudoTexto.Count(), 0) << c.Mensagem;
  }
}

TEST_F(LeiautesJson, BauhausEscreveDadosNotaComOsGruposEOsInteiros) {
  if (!NodeInstalado()) GTEST_SKIP() << "node";
  TNFSe n;
  LerFixtureIni(n);
  // The values mix strict text and converted integers: the item code "07.02" stays a text, while
  // the municipality, the activity code and the RPS series become integers. The 10 members of
  // DadosNota and the 18 of Valores are counted too, so a member added to the writer needs a row
  // here and a new count.
  ConfereJson(Escrever("TNFSeW_Bauhaus", n),
              {
                  {"$", "object", "1"},
                  {"$.DadosNota", "object", "10"},
                  {"$.DadosNota.MunicipioPrestacao", "integer", "3550308"},
                  {"$.DadosNota.NaturezaOperacao", "integer", "2"},
                  {"$.DadosNota.IssRetido", "string", "S"},
                  {"$.DadosNota.Observacoes", "string", "Obs. da São João\\r\\nsegunda linha"},
                  {"$.DadosNota.Atividade", "object", "3"},
                  {"$.DadosNota.Atividade.Codigo", "integer", "70201"},
                  {"$.DadosNota.Atividade.CodigoCnae", "string", "4120400"},
                  {"$.DadosNota.Atividade.CodigoLc116", "string", "07.02"},
                  {"$.DadosNota.Prestador", "object", "1"},
                  {"$.DadosNota.Prestador.InscricaoMunicipal", "string", "123456"},
                  {"$.DadosNota.Tomador", "object", "5"},
                  {"$.DadosNota.Tomador.TipoPessoa", "string", "J"},
                  {"$.DadosNota.Tomador.NrDocumento", "string", "98765432000199"},
                  {"$.DadosNota.Tomador.RazaoSocial", "string", "Açougue Três Irmãos Ltda"},
                  {"$.DadosNota.Tomador.Endereco", "object", "6"},
                  {"$.DadosNota.Tomador.Endereco.Logradouro", "string", "Rua José Paulino"},
                  {"$.DadosNota.Tomador.Endereco.Numero", "string", "45A"},
                  {"$.DadosNota.Tomador.Endereco.Complemento", "string", "sala 2"},
                  {"$.DadosNota.Tomador.Endereco.Bairro", "string", "Centro"},
                  {"$.DadosNota.Tomador.Endereco.Municipio", "integer", "3509502"},
                  // "13010-111" is no whole number.
                  {"$.DadosNota.Tomador.Endereco.Cep", "integer", "0"},
                  {"$.DadosNota.Tomador.Contato", "object", "2"},
                  {"$.DadosNota.Tomador.Contato.Telefone", "string", "19987654321"},
                  {"$.DadosNota.Tomador.Contato.Email", "string", "compras@tresirmaos.com.br"},
                  {"$.DadosNota.Rps", "object", "4"},
                  {"$.DadosNota.Rps.Numero", "integer", "1234"},
                  {"$.DadosNota.Rps.Serie", "integer", "7"},
                  {"$.DadosNota.Rps.Tipo", "integer", "1"},
                  {"$.DadosNota.Rps.DataEmissao", "string", "2024-03-05"},
                  {"$.DadosNota.Servicos", "array", "2"},
                  {"$.DadosNota.Servicos[0]", "object", "4"},
                  {"$.DadosNota.Servicos[0].Unidade", "string", "HR"},
                  {"$.DadosNota.Servicos[0].Quantidade", "number", "12.5"},
                  {"$.DadosNota.Servicos[0].Descricao", "string", "Mão de obra"},
                  {"$.DadosNota.Servicos[0].ValorUnitario", "number", "80.25"},
                  {"$.DadosNota.Servicos[1]", "object", "4"},
                  {"$.DadosNota.Servicos[1].Unidade", "string", "LT"},
                  {"$.DadosNota.Servicos[1].Quantidade", "number", "3"},
                  {"$.DadosNota.Servicos[1].Descricao", "string", "Tinta acrílica"},
                  {"$.DadosNota.Servicos[1].ValorUnitario", "number", "45.1"},
                  {"$.DadosNota.Valores", "object", "18"},
                  {"$.DadosNota.Valores.ValorServicos", "number", "1138.43"},
                  {"$.DadosNota.Valores.ValorDeducoes", "number", "10.5"},
                  {"$.DadosNota.Valores.ValorOutrasDeducoes", "integer", "0"},
                  {"$.DadosNota.Valores.ValorPis", "number", "7.4"},
                  {"$.DadosNota.Valores.ValorCofins", "number", "34.15"},
                  {"$.DadosNota.Valores.ValorInss", "number", "12.25"},
                  {"$.DadosNota.Valores.ValorIr", "number", "17.08"},
                  {"$.DadosNota.Valores.ValorCsll", "number", "11.38"},
                  {"$.DadosNota.Valores.OutrasRetencoes", "number", "2.5"},
                  {"$.DadosNota.Valores.DescontoIncondicionado", "number", "8.75"},
                  {"$.DadosNota.Valores.DescontoCondicionado", "number", "3.25"},
                  {"$.DadosNota.Valores.BaseCalculo", "number", "1119.18"},
                  {"$.DadosNota.Valores.Aliquota", "number", "2.5"},
                  {"$.DadosNota.Valores.ValorIss", "number", "27.98"},
                  {"$.DadosNota.Valores.ValorLiquidoNota", "number", "1031.17"},
                  {"$.DadosNota.Valores.ValorTotalTributos", "number", "110.33"},
                  {"$.DadosNota.Valores.ValorCredito", "number", "1.5"},
                  {"$.DadosNota.Valores.ValorTotalNota", "number", "1031.17"},
              });
}

// Covers what the Bauhaus writer does with text that is no integer, with a missing date, with each
// kind of person and with a note that has no items.
TEST_F(LeiautesJson, BauhausInteirosDeTextoDataVaziaTipoDePessoaESemItens) {
  // As in the Aspec test, the inner object is parsed again from its own text so that it does not
  // depend on the root, which is destroyed on return.
  auto dados = [this](TNFSe& n) {
    auto raiz = vero::foundation::TVozuJSONObject::Parse(Escrever("TNFSeW_Bauhaus", n));
    return vero::foundation::TVozuJSONObject::Parse(raiz->GetAsJSONObject("DadosNota")->ToJSON());
  };
  // The whole text must be an integer or the result is 0, with no error raised. "01310100" becomes
  // 1310100 and loses its leading zero, "01310-100" becomes 0 because of the hyphen, and "-7"
  // keeps its sign.
  struct Caso {
    std::string Texto;
    int64_t Inteiro;
  } inteiros[] = {{"01310100", 1310100}, {"01310-100", 0}, {"", 0}, {"12.5", 0}, {"AB", 0}, {"-7", -7}};
  // One text goes into four fields at once, so the postal code, both municipalities and the RPS
  // series are held to the same conversion.
  for (const Caso& c : inteiros) {
    TNFSe n;
    n.Tomador.Endereco.CEP = c.Texto;
    n.Tomador.Endereco.CodigoMunicipio = c.Texto;
    n.Servico.CodigoMunicipio = c.Texto;
    n.IdentificacaoRps.Serie = c.Texto;
    auto d = dados(n);
    EXPECT_EQ(d->GetAsJSONObject("Tomador")->GetAsJSONObject("Endereco")->GetAsInt64("Cep"), c.Inteiro) << c.Texto;
    EXPECT_EQ(d->GetAsJSONObject("Tomador")->GetAsJSONObject("Endereco")->GetAsInt64("Municipio"), c.Inteiro);
    EXPECT_EQ(d->GetAsInt64("MunicipioPrestacao"), c.Inteiro);
    EXPECT_EQ(d->GetAsJSONObject("Rps")->GetAsInt64("Serie"), c.Inteiro);
  }
  // An individual is "F", a company inside or outside the city is "J" and a foreign one is "E".
  // The unidentified individual also falls to "J".
  struct Pessoa {
    TTipoPessoa Tipo;
    const char* Texto;
  } pessoas[] = {{TTipoPessoa::tpPFNaoIdentificada, "J"}, {TTipoPessoa::tpPF, "F"},
                 {TTipoPessoa::tpPJdoMunicipio, "J"},     {TTipoPessoa::tpPJforaMunicipio, "J"},
                 {TTipoPessoa::tpPJforaPais, "E"}};
  for (const Pessoa& p : pessoas) {
    TNFSe n;
    n.Tomador.IdentificacaoTomador.TipoPessoa = p.Tipo;
    EXPECT_EQ(dados(n)->GetAsJSONObject("Tomador")->GetAsString("TipoPessoa"), p.Texto);
  }
  // Net value and invoice total are set apart on purpose, 90 and 120. Both members come out as 90,
  // so ValorTotalNota is taken from the net value and not from the field that shares its name.
  TNFSe n;
  n.Servico.Valores.ValorLiquidoNfse = 90;
  n.Servico.Valores.ValorTotalNotaFiscal = 120;
  auto d = dados(n);
  // Without items the array is still written, just empty. The same goes for the issue date, which
  // stays in the document as an empty text instead of being left out.
  EXPECT_TRUE(d->IsJSONArray("Servicos"));
  EXPECT_EQ(d->GetAsJSONArray("Servicos")->Count(), 0);
  EXPECT_EQ(d->GetAsJSONObject("Rps")->GetAsString("DataEmissao"), "");
  EXPECT_TRUE(d->GetAsJSONObject("Rps")->HasValue("DataEmissao"));
  EXPECT_EQ(d->GetAsJSONObject("Rps")->GetAsInteger("Tipo"), 1);
  EXPECT_EQ(d->GetAsJSONObject("Valores")->GetAsFloat("ValorTotalNota"), 90);
  EXPECT_EQ(d->GetAsJSONObject("Valores")->GetAsFloat("ValorLiquidoNota"), 90);
  EXPECT_EQ(d->GetAsString("IssRetido"), "N");
}

TEST_F(LeiautesJson, EissEscreveNotaFiscalSemAcentos) {
  if (!NodeInstalado()) GTEST_SKIP() << "node";
  TNFSe n;
  LerFixtureIni(n);
  // The same fixture as for the other two layouts, but the accents are gone: "São João" is written
  // as "Sao Joao" and "Açougue Três Irmãos" as "Acougue Tres Irmaos". The RPS number goes out as
  // the text "1234" under Correlacao, where Aspec and Bauhaus write an integer. ForaDoMunicipio is
  // true because the taker's city, Campinas, is not the provider's.
  ConfereJson(Escrever("TNFSeW_eISS", n),
              {
                  {"$", "object", "1"},
                  {"$.NotaFiscal", "object", "27"},
                  {"$.NotaFiscal.MesPrestacao", "integer", "3"},
                  {"$.NotaFiscal.AnoPrestacao", "integer", "2024"},
                  {"$.NotaFiscal.CodigoServico", "string", "07.02"},
                  {"$.NotaFiscal.CodigoIbgeMunicipioPrestacao", "integer", "3550308"},
                  {"$.NotaFiscal.Vencimento", "string", "05/03/2024"},
                  {"$.NotaFiscal.ForaDoMunicipio", "boolean", "true"},
                  {"$.NotaFiscal.Valor", "number", "1138.43"},
                  {"$.NotaFiscal.ValorDeducao", "number", "10.5"},
                  {"$.NotaFiscal.ValorDescontoCondicional", "number", "3.25"},
                  {"$.NotaFiscal.ValorDescontoIncondicional", "number", "8.75"},
                  {"$.NotaFiscal.ValorPis", "number", "7.4"},
                  {"$.NotaFiscal.ValorCofins", "number", "34.15"},
                  {"$.NotaFiscal.ValorIrrf", "number", "17.08"},
                  {"$.NotaFiscal.ValorInss", "number", "12.25"},
                  {"$.NotaFiscal.ValorCsll", "number", "11.38"},
                  {"$.NotaFiscal.ValorOutrasRetencoes", "number", "2.5"},
                  {"$.NotaFiscal.Aliquota", "number", "2.5"},
                  {"$.NotaFiscal.Tributacao", "string", "T"},
                  {"$.NotaFiscal.PercentualIbpt", "integer", "0"},
                  {"$.NotaFiscal.Observacoes", "string", "Obs. da Sao Joao\\r\\nsegunda linha"},
                  {"$.NotaFiscal.PaisPrestacao", "integer", "1058"},
                  {"$.NotaFiscal.CodigoArt", "string", "ART-2024-1"},
                  {"$.NotaFiscal.MatriculaCei", "string", "123456789012"},
                  {"$.NotaFiscal.Correlacao", "string", "1234"},
                  {"$.NotaFiscal.Tomador", "object", "7"},
                  {"$.NotaFiscal.Tomador.Ccm", "string", "998877"},
                  {"$.NotaFiscal.Tomador.Documento", "object", "2"},
                  {"$.NotaFiscal.Tomador.Documento.Tipo", "string", "2"},
                  {"$.NotaFiscal.Tomador.Documento.Valor", "string", "98765432000199"},
                  {"$.NotaFiscal.Tomador.Nome", "string", "Acougue Tres Irmaos Ltda"},
                  {"$.NotaFiscal.Tomador.RgIe", "string", "110042490114"},
                  {"$.NotaFiscal.Tomador.Telefone", "string", "19987654321"},
                  {"$.NotaFiscal.Tomador.Email", "string", "compras@tresirmaos.com.br"},
                  {"$.NotaFiscal.Tomador.Endereco", "object", "8"},
                  {"$.NotaFiscal.Tomador.Endereco.Logradouro", "string", "Rua Jose Paulino"},
                  {"$.NotaFiscal.Tomador.Endereco.Numero", "string", "45A"},
                  {"$.NotaFiscal.Tomador.Endereco.Complemento", "string", "sala 2"},
                  {"$.NotaFiscal.Tomador.Endereco.Bairro", "string", "Centro"},
                  {"$.NotaFiscal.Tomador.Endereco.Cep", "integer", "0"},
                  {"$.NotaFiscal.Tomador.Endereco.Cidade", "string", "Campinas"},
                  {"$.NotaFiscal.Tomador.Endereco.Estado", "string", "SP"},
                  {"$.NotaFiscal.Tomador.Endereco.Pais", "string", "Brasil"},
                  {"$.NotaFiscal.TomadorPais", "string", "Brasil"},
                  {"$.NotaFiscal.Itens", "array", "2"},
                  {"$.NotaFiscal.Itens[0]", "object", "3"},
                  {"$.NotaFiscal.Itens[0].Quantidade", "number", "12.5"},
                  {"$.NotaFiscal.Itens[0].ValorUnitario", "number", "80.25"},
                  {"$.NotaFiscal.Itens[0].Descricao", "string", "Mao de obra"},
                  {"$.NotaFiscal.Itens[1]", "object", "3"},
                  {"$.NotaFiscal.Itens[1].Quantidade", "number", "3"},
                  {"$.NotaFiscal.Itens[1].ValorUnitario", "number", "45.1"},
                  {"$.NotaFiscal.Itens[1].Descricao", "string", "Tinta acrilica"},
              });
}

// Covers the values the eISS writer derives: month, year and due date from the issue date, the
// out-of-town flag from two city codes, and the document type from the kind of person.
TEST_F(LeiautesJson, EissDataMunicipioDocumentoECep) {
  auto nota = [this](TNFSe& n) {
    auto raiz = vero::foundation::TVozuJSONObject::Parse(Escrever("TNFSeW_eISS", n));
    return vero::foundation::TVozuJSONObject::Parse(raiz->GetAsJSONObject("NotaFiscal")->ToJSON());
  };
  {
    TNFSe n;
    // One minute before midnight, so a conversion that rounded the time up would show as the 6th.
    // Month, year and due date must still give 5 March 2024.
    n.DataEmissao = vero::rtl::EncodeDateTime(2024, 3, 5, 23, 59, 0, 0);
    auto o = nota(n);
    EXPECT_EQ(o->GetAsInteger("MesPrestacao"), 3);
    EXPECT_EQ(o->GetAsInteger("AnoPrestacao"), 2024);
    EXPECT_EQ(o->GetAsString("Vencimento"), "05/03/2024");
    // Same (empty) city on both sides.
    EXPECT_FALSE(o->GetAsBoolean("ForaDoMunicipio"));
    EXPECT_EQ(o->GetAsJSONArray("Itens")->Count(), 0);
    EXPECT_TRUE(o->IsJSONArray("Itens"));
  }
  struct Cidades {
    std::string Prestador, Tomador;
    bool Fora;
  } cidades[] = {{"3550308", "3550308", false}, {"3550308", "", true}, {"3550308", "03550308", true}};
  // The two codes are compared as text. "03550308" therefore counts as another city than
  // "3550308", and so does an empty code against a filled one; two empty codes are equal.
  for (const Cidades& c : cidades) {
    TNFSe n;
    n.Prestador.Endereco.CodigoMunicipio = c.Prestador;
    n.Tomador.Endereco.CodigoMunicipio = c.Tomador;
    EXPECT_EQ(nota(n)->GetAsBoolean("ForaDoMunicipio"), c.Fora) << c.Tomador;
  }
  // The same five kinds as in the Bauhaus test, but coded as digits: "1" for the individual, "2"
  // for companies and for the unidentified individual, "3" for the foreign company.
  struct Pessoa {
    TTipoPessoa Tipo;
    const char* Texto;
  } pessoas[] = {{TTipoPessoa::tpPFNaoIdentificada, "2"}, {TTipoPessoa::tpPF, "1"},
                 {TTipoPessoa::tpPJdoMunicipio, "2"},     {TTipoPessoa::tpPJforaMunicipio, "2"},
                 {TTipoPessoa::tpPJforaPais, "3"}};
  for (const Pessoa& p : pessoas) {
    TNFSe n;
    n.Tomador.IdentificacaoTomador.TipoPessoa = p.Tipo;
    // The hyphen makes this no whole number, so the postal code is written as 0 here just as in
    // the Bauhaus document.
    n.Tomador.Endereco.CEP = "13010-111";
    auto o = nota(n);
    EXPECT_EQ(o->GetAsJSONObject("Tomador")->GetAsJSONObject("Documento")->GetAsString("Tipo"), p.Texto);
    EXPECT_EQ(o->GetAsJSONObject("Tomador")->GetAsJSONObject("Endereco")->GetAsInt64("Cep"), 0);
  }
}

// ======== the note reader ========

struct TLeitura {
  const char* Classe;
  // Depends on the reader: the note's own date and time, or the date of the RPS.
  vero::rtl::TDateTime DataEmissao;
  // The items' unit values as each reader takes them.
  double Unitario0 = 10.1235;
  // These defaults serve the readers that take the price as a decimal. In ten-thousandths 200 is
  // 0.02, and the whole part of 10.1235, which is 10, is 0.001; the XTRTecnologia row sets those
  // two values instead.
  double Unitario1 = 200;
};

// Reads one NFS-e with four readers against a single list of expectations. What differs between
// the readers is kept in TLeitura, so a difference that is not listed there makes the test fail.
TEST_F(LeiautesJson, NfseLidaPorCadaLeitorComSuasDiferencas) {
  const vero::rtl::TDateTime kDaNota = vero::rtl::EncodeDateTime(2024, 3, 5, 9, 15, 30, 0);
  const vero::rtl::TDateTime kDoRps = vero::rtl::EncodeDate(2024, 3, 4);
  // Bauhaus takes the RPS date as the issue date.
  // XTRTecnologia takes unit values as whole ten-thousandths.
  const TLeitura leituras[] = {{"TNFSeR_Aspec", kDaNota},
                               {"TNFSeR_Bauhaus", kDoRps},
                               {"TNFSeR_eISS", kDaNota},
                               {"TNFSeR_XTRTecnologia", kDaNota, 0.001, 0.02}};
  for (const TLeitura& l : leituras) {
    SCOPED_TRACE(l.Classe);
    TNFSe n;
    auto r = Leitor(l.Classe, n, LerArquivo("nfse.json"));
    EXPECT_TRUE(r->LerXml());
    EXPECT_EQ(r->tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
    // RPS-only members are not read from a note.
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
    EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "");
    EXPECT_EQ(n.Numero, "2024000123");
    EXPECT_EQ(n.CodigoVerificacao, "AB12-CD34");
    EXPECT_EQ(n.Link, "https://nfse.exemplo.gov.br/ver?n=123&c=AB12");
    EXPECT_EQ(n.SeriePrestacao, "7");
    EXPECT_DOUBLE_EQ(n.DataEmissao, l.DataEmissao);
    EXPECT_DOUBLE_EQ(n.Competencia, vero::rtl::EncodeDate(2024, 3, 1));
    EXPECT_EQ(n.Situacao, -2);
    // The code -2 under a cancellation marks the note as cancelled and lets its reason through;
    // CasosDoLeitorDeNotas goes through the other codes.
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(n.MotivoCancelamento, "Emitida em duplicidade");
    EXPECT_EQ(n.OutrasInformacoes, "Primeira linha\r\nsegunda");
    const TValores& v = n.Servico.Valores;
    EXPECT_EQ(v.IssRetido, TnfseIssRetido::stNormal);
    EXPECT_DOUBLE_EQ(v.ValorServicos, 1000.5);
    EXPECT_DOUBLE_EQ(v.ValorIss, 24.64);
    EXPECT_DOUBLE_EQ(v.ValorTotalTributos, 100.25);
    EXPECT_DOUBLE_EQ(n.ValorCredito, 1.5);
    EXPECT_DOUBLE_EQ(v.RetencoesFederais, 72.5);
    // The total of 992.5 is 8 below the service value of 1000.5. The net of 910 is 90.5 below it,
    // and 72.5 of that are the federal retentions.
    EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 910);
    EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 992.5);
    // Accents go before the parse.
    EXPECT_EQ(n.Prestador.RazaoSocial, "Construtora Acao Ltda");
    EXPECT_EQ(n.Prestador.NomeFantasia, "Acao");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "01222333000181");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "123456");
    EXPECT_EQ(n.Prestador.Endereco.Endereco, "Av. Paulista");
    EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "3550308");
    // Name and state come from the municipality table by way of the code, not from the document,
    // so this accent survives although the document's own were removed.
    EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "São Paulo");
    EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
    EXPECT_EQ(n.Prestador.Endereco.CEP, "01310100");
    EXPECT_EQ(n.Prestador.Contato.Email, "contato@acao.com.br");
    EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente Tres");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "98765432000199");
    // The kind depends on the provider's city: a company in Campinas is outside the municipality
    // of a provider in São Paulo.
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJforaMunicipio);
    EXPECT_EQ(n.Tomador.Endereco.Complemento, "fundos");
    EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Campinas");
    EXPECT_EQ(n.Tomador.Contato.Telefone, "19999990000");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "1234");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "7");
    EXPECT_DOUBLE_EQ(n.DataEmissaoRps, kDoRps);
    ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
    const TItemServicoCollectionItem& i0 = *n.Servico.ItemServico.Items(0);
    EXPECT_EQ(i0.Unidade, "UN");
    EXPECT_EQ(i0.Descricao, "Projeto\r\nfase 1");
    EXPECT_DOUBLE_EQ(i0.ValorUnitario, l.Unitario0);
    // The total is quantity times the unit value as this reader took it: 2 x 10.1235 = 20.247, or
    // 2 x 0.001 = 0.002 for XTRTecnologia. The second item has a quantity of 1.5, which gives 300
    // or 0.03.
    EXPECT_DOUBLE_EQ(i0.ValorTotal, l.Unitario0 * 2);
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorTotal, l.Unitario1 * 1.5);
  }
}

// The counterpart of the test above for an RPS: here the nature of operation and the activity
// codes are read, while most of the provider is left as the caller set it.
TEST_F(LeiautesJson, RpsLidoPorCadaLeitor) {
  for (const char* classe : {"TNFSeR_Aspec", "TNFSeR_Bauhaus", "TNFSeR_eISS"}) {
    SCOPED_TRACE(classe);
    TNFSe n;
    // Values set before the read. The name must still be there afterwards, which shows that the
    // reader leaves alone what an RPS does not carry.
    n.Prestador.RazaoSocial = "Do emitente";
    n.Prestador.Endereco.CodigoMunicipio = "3550308";
    auto r = Leitor(classe, n, LerArquivo("rps.json"));
    EXPECT_TRUE(r->LerXml());
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(r->tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
    EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "70201");
    EXPECT_EQ(n.Servico.CodigoCnae, "4120400");
    EXPECT_EQ(n.Servico.ItemListaServico, "07.02");
    // Only the registration of the provider is read from an RPS.
    EXPECT_EQ(n.Prestador.RazaoSocial, "Do emitente");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "123456");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678901");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
    EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "3550308");
    // Seven digits: a postal code held as a number has no leading zero, which is also how the
    // Bauhaus writer puts "01310100" into its document.
    EXPECT_EQ(n.Tomador.Endereco.CEP, "1310100");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "55");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "1");
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
    // The reader computes the net: 301.5 less 16.5 leaves 285.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 301.5 - (15 + 1.5));
    EXPECT_EQ(n.OutrasInformacoes, "Obs\r\nlinha");
    ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
    EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Servico\r\nmensal");
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 301.5);
  }
}

// Two spellings of one break marker show which readers compare it without regard to case. Aspec
// turns both into line breaks; Bauhaus and eISS accept the exact spelling and keep "<BR>" as text.
TEST_F(LeiautesJson, MarcadorDeQuebraComOuSemCaixa) {
  prov.Geral.QuebradeLinha = "<br>";
  struct Caso {
    const char* Classe;
    const char* Esperado;
  } casos[] = {
      {"TNFSeR_Aspec", "a\r\nb\r\nc"},
      {"TNFSeR_Bauhaus", "a<BR>b\r\nc"},
      {"TNFSeR_eISS", "a<BR>b\r\nc"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    // The same text is used for the note's remarks and for an item's description, so both fields
    // are held to the same rule.
    auto r = Leitor(c.Classe, n,
                    "{\"DadosNota\":{\"NaturezaOperacao\":\"1\",\"Observacoes\":\"a<BR>b<br>c\","
                    "\"Servicos\":[{\"Descricao\":\"a<BR>b<br>c\"}]}}");
    EXPECT_TRUE(r->LerXml()) << c.Classe;
    EXPECT_EQ(n.OutrasInformacoes, c.Esperado) << c.Classe;
    ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
    EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, c.Esperado) << c.Classe;
  }
}

// A set of small documents, one rule each, all through the Aspec reader. Most of them fill the
// note beforehand, so that a value left alone can be told from one that was read.
TEST_F(LeiautesJson, CasosDoLeitorDeNotas) {
  auto ler = [this](const std::string& json, TNFSe& n) { return Leitor("TNFSeR_Aspec", n, json)->LerXml(); };
  // "DadosNfse" only inside a value: an NFS-e without its object.
  {
    TNFSe n;
    // The kind is settled by the name appearing in the text, so tpXML changes even though the
    // object is then not found. LerXml returns false, the group DadosNota is not tried in its
    // place, and the number set here stays.
    n.Numero = "77";
    EXPECT_FALSE(ler("{\"DadosNota\":{\"Observacoes\":\"ver DadosNfse\",\"NaturezaOperacao\":\"1\"}}", n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "77");
    EXPECT_EQ(n.OutrasInformacoes, "");
  }
  struct Iss {
    const char* Membro;
    TnfseIssRetido Esperado;
  } iss[] = {{"", TnfseIssRetido::stRetencao},
             {",\"IssRetido\":\"N\"", TnfseIssRetido::stNormal},
             {",\"IssRetido\":\"n\"", TnfseIssRetido::stRetencao},
             {",\"IssRetido\":\"S\"", TnfseIssRetido::stRetencao}};
  // The exact text "N" alone means the tax is not retained. A missing member, "S" and even a
  // lower-case "n" read as retained.
  for (const Iss& c : iss) {
    TNFSe n;
    EXPECT_TRUE(ler(std::string("{\"DadosNfse\":{\"Valores\":{\"ValorServicos\":10}") + c.Membro + "}}", n));
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.Esperado) << c.Membro;
  }
  {
    // Without "Valores" neither "IssRetido" nor the totals.
    TNFSe n;
    // The net is computed as part of reading the values, so without that group the 5 set here has
    // to survive, and the "S" beside it has no effect.
    n.Servico.Valores.ValorLiquidoNfse = 5;
    EXPECT_TRUE(ler("{\"DadosNfse\":{\"IssRetido\":\"S\"}}", n));
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 5);
  }
  struct Cancel {
    const char* Json;
    int Situacao;
    TStatusNFSe Status;
    const char* Motivo;
  } cancel[] = {
      {"\"Cancelamento\":{},\"SituacaoNfse\":\"-2\",\"Motivo\":\"Erro\"", -2, TStatusNFSe::snCancelado, "Erro"},
      {"\"Cancelamento\":{},\"SituacaoNfse\":-8,\"Motivo\":\"Erro\"", -8, TStatusNFSe::snNormal, ""},
      {"\"Cancelamento\":\"sim\",\"SituacaoNfse\":\"x\",\"Motivo\":\"Erro\"", 0, TStatusNFSe::snSubstituido, ""},
      {"\"Cancelamento\":null,\"SituacaoNfse\":\"-2\",\"Motivo\":\"Erro\"", 33, TStatusNFSe::snSubstituido, ""},
      {"\"SituacaoNfse\":\"-2\",\"Motivo\":\"Erro\"", 33, TStatusNFSe::snSubstituido, ""},
  };
  // Any Cancelamento that is present and not null opens the status, even a plain text such as
  // "sim"; null or a missing member leaves the note as it was. Then -2 means cancelled and takes
  // the reason, and -8 means normal without one. A code that is no number gives 0 and keeps the
  // former status.
  for (const Cancel& c : cancel) {
    TNFSe n;
    n.Situacao = 33;
    n.SituacaoNfse = TStatusNFSe::snSubstituido;
    EXPECT_TRUE(ler(std::string("{\"DadosNfse\":{") + c.Json + "}}", n));
    EXPECT_EQ(n.Situacao, c.Situacao) << c.Json;
    EXPECT_EQ(n.SituacaoNfse, c.Status) << c.Json;
    EXPECT_EQ(n.MotivoCancelamento, c.Motivo) << c.Json;
  }
  struct Tomador {
    const char* Tipo;
    const char* Documento;
    const char* Municipio;
    std::string CpfCnpj;
    TTipoPessoa Esperado;
  } tomadores[] = {
      {"F", "123.456.789-01", "3550308", "12345678901", TTipoPessoa::tpPF},
      {"", "1234", "3550308", "00000001234", TTipoPessoa::tpPF},
      {"J", "98765432000199", "3550308", "98765432000199", TTipoPessoa::tpPJdoMunicipio},
      {"2", "98765432000199", "4106902", "98765432000199", TTipoPessoa::tpPJforaMunicipio},
      {"J", "1234567800019900", "3550308", "12345678000199", TTipoPessoa::tpPJdoMunicipio},
  };
  // The document is reduced to digits and brought to a fixed length: "1234" is filled with zeros
  // to the 11 of a CPF, and the 16 digits of the last row are cut to the 14 of a CNPJ. A company
  // then counts as inside or outside the municipality by comparing its city with the provider's.
  for (const Tomador& t : tomadores) {
    TNFSe n;
    // The comparison needs the provider's city, and this RPS does not bring one. The foreign kind
    // set on the next line must be replaced in each row.
    n.Prestador.Endereco.CodigoMunicipio = "3550308";
    n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJforaPais;
    EXPECT_TRUE(ler(std::string("{\"DadosNota\":{\"NaturezaOperacao\":\"1\",\"Tomador\":{\"TipoPessoa\":\"") + t.Tipo +
                        "\",\"NrDocumento\":\"" + t.Documento + "\",\"Endereco\":{\"Municipio\":\"" + t.Municipio +
                        "\"}}}}",
                    n));
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, t.CpfCnpj) << t.Documento;
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, t.Esperado) << t.Documento;
  }
  // A group that holds a text or a number is no group.
  {
    TNFSe n;
    n.Tomador.RazaoSocial = "antes";
    // Four groups of the wrong JSON type: text, number, array, text. Each is passed over as if it
    // were missing, and the read still succeeds because DadosNfse itself is an object.
    EXPECT_TRUE(ler("{\"DadosNfse\":{\"Tomador\":\"Fulano\",\"Prestador\":12,\"Valores\":[1],\"Rps\":\"x\"}}", n));
    EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  }
  // A short municipality code becomes two characters and five digits.
  {
    TNFSe n;
    // The first two characters stay and the rest is filled to five digits: "35503" splits into
    // "35" and "503", which becomes "00503", so the result is "3500503".
    EXPECT_TRUE(ler("{\"DadosNfse\":{\"Prestador\":{\"Endereco\":{\"Municipio\":\"35503\"}}}}", n));
    EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "3500503");
  }
}

// The code table has the empty code for "none": a missing or empty nature
// reads as none; an unknown code raises and the read stops there.
TEST_F(LeiautesJson, NaturezaDoRpsDesconhecidaLevanta) {
  for (const char* json : {"{\"DadosNota\":{}}", "{\"DadosNota\":{\"NaturezaOperacao\":\"\"}}"}) {
    TNFSe n;
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", n, json)->LerXml()) << json;
    // A new note holds no1, so noNenhum here shows that the empty code was really looked up and
    // not just skipped.
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::noNenhum) << json;
  }
  for (const char* json : {"{\"DadosNota\":{\"NaturezaOperacao\":\"16\",\"Observacoes\":\"x\"}}",
                           "{\"DadosNota\":{\"NaturezaOperacao\":1.5,\"Observacoes\":\"x\"}}"}) {
    TNFSe n;
    const std::string m = RegistroMensagem([&] { Leitor("TNFSeR_Aspec", n, json)->LerXml(); });
    // Comparing the position with 0 is a starts-with test. Just the fixed beginning is checked,
    // because the rest of the message carries the code that was not recognised.
    EXPECT_EQ(m.rfind("Valor string inválido para TnfseNaturezaOperacao: ", 0), 0u) << json << ": " << m;
    EXPECT_EQ(n.OutrasInformacoes, "") << json;
  }
}

// Written, read and written again. Lost on the way: the accents (the
// reader takes them out before parsing) and the net amount, which the
// reader computes from the values rather than reading it.
TEST_F(LeiautesJson, RpsDoBauhausRelidoPeloBauhaus) {
  TNFSe n;
  LerFixtureIni(n);
  // The leading zero cannot survive an integer member, so the code comes back as "3550308".
  n.Servico.CodigoMunicipio = "03550308";
  const std::string texto = Escrever("TNFSeW_Bauhaus", n);
  TNFSe lido;
  // An RPS brings just the provider's registration, so the city has to be set by hand. Without it
  // the taker's kind, which depends on comparing the two cities, would rest on an empty code.
  lido.Prestador.Endereco.CodigoMunicipio = "3550308";
  auto r = Leitor("TNFSeR_Bauhaus", lido, texto);
  EXPECT_TRUE(r->LerXml());
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  // Back as the decimal text of the integers written.
  EXPECT_EQ(lido.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(lido.Servico.CodigoTributacaoMunicipio, "70201");
  EXPECT_EQ(lido.NaturezaOperacao, n.NaturezaOperacao);
  EXPECT_DOUBLE_EQ(lido.DataEmissaoRps, vero::rtl::EncodeDate(2024, 3, 5));
  EXPECT_DOUBLE_EQ(lido.DataEmissao, vero::rtl::EncodeDate(2024, 3, 5));
  EXPECT_EQ(lido.OutrasInformacoes, "Obs. da Sao Joao\r\nsegunda linha");
  EXPECT_EQ(lido.Tomador.IdentificacaoTomador.CNPJCPF, n.Tomador.IdentificacaoTomador.CNPJCPF);
  EXPECT_EQ(lido.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJforaMunicipio);
  // The fixture's "13010-111" was written as 0, and that is what comes back.
  EXPECT_EQ(lido.Tomador.Endereco.CEP, "0");
  EXPECT_EQ(lido.IdentificacaoRps.Numero, "1234");
  EXPECT_EQ(lido.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, n.Servico.Valores.ValorServicos);
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorIss, n.Servico.Valores.ValorIss);
  // The 82.26 are the five federal amounts, 7.4 + 34.15 + 12.25 + 17.08 + 11.38; then come the
  // deduction and the two discounts. The result is 1033.67, while the written net was 1031.17; the
  // 2.5 between them equals the other retentions, which this sum does not take off.
  EXPECT_NEAR(lido.Servico.Valores.ValorLiquidoNfse, 1138.43 - (82.26 + 10.5 + 3.25 + 8.75), 1e-9);
  ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lido.Servico.ItemServico.Items(1)->Descricao, "Tinta acrilica");
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorUnitario, 45.1);

  // From there on nothing more is lost.
  const std::string segundo = Escrever("TNFSeW_Bauhaus", lido);
  TNFSe relido;
  relido.Prestador.Endereco.CodigoMunicipio = "3550308";
  EXPECT_TRUE(Leitor("TNFSeR_Bauhaus", relido, segundo)->LerXml());
  // The comparison is with the second text and not the first. By then the accents are gone and the
  // integers are in their final form, so another round must give the same text to the byte.
  EXPECT_EQ(Escrever("TNFSeW_Bauhaus", relido), segundo);
  EXPECT_EQ(segundo.find("Ç"), std::string::npos);
}

TEST_F(LeiautesJson, ODocumentoDoEissNaoEhONotaLida) {
  TNFSe n;
  LerFixtureIni(n);
  const std::string texto = Escrever("TNFSeW_eISS", n);
  TNFSe lido;
  // Starts as the opposite kind, to show that the reader sets tpXML even when it finds no note.
  // The eISS writer puts its data under NotaFiscal, which the reader does not look for, so the
  // result is false and the kind falls back to RPS.
  lido.tpXML = TtpXML::txmlNFSe;
  EXPECT_FALSE(Leitor("TNFSeR_eISS", lido, texto)->LerXml());
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
}

// Bad input must raise and not pass for an empty note. The messages for an empty text and for an
// array at the top are fixed; for text the parser rejects, any message will do.
TEST_F(LeiautesJson, EntradaRuimDaOErroDoQuadroOuDoAnalisador) {
  struct Caso {
    const char* Texto;
    // The last row also raises: an item that is no object is an error, unlike a group of the wrong
    // type, which is skipped.
    const char* Mensagem;  // null: the parser's own
  } casos[] = {
      {"", "Arquivo Json não carregado."},
      {"isto nao e json", nullptr},
      {"{\"DadosNfse\":{", nullptr},
      {"[{\"DadosNfse\":{}}]", "Invalid type cast: JSON text is not an object"},
      {"{\"DadosNota\":{\"NaturezaOperacao\":\"1\",\"Servicos\":[1]}}", nullptr},
  };
  for (const char* classe : {"TNFSeR_Aspec", "TNFSeR_Bauhaus", "TNFSeR_eISS", "TNFSeR_XTRTecnologia"}) {
    for (const Caso& c : casos) {
      TNFSe n;
      const std::string m = RegistroMensagem([&] { Leitor(classe, n, c.Texto)->LerXml(); });
      // RegistroMensagem answers with this text when nothing was raised, so the check also covers
      // the rows that leave the message open.
      EXPECT_NE(m, "(nada levantado)") << classe << " " << c.Texto;
      if (c.Mensagem != nullptr) {
        EXPECT_EQ(m, c.Mensagem) << classe;
      }
    }
  }
  // A valid object without either note reads nothing and says so.
  for (const char* classe : {"TNFSeR_Aspec", "TNFSeR_Bauhaus", "TNFSeR_eISS", "TNFSeR_XTRTecnologia"}) {
    TNFSe n;
    EXPECT_FALSE(Leitor(classe, n, "{\"Outra\":{\"NumeroNfse\":\"1\"}}")->LerXml()) << classe;
    EXPECT_EQ(n.Numero, "");
  }
}

// Every fixture whole and cut short, through every JSON reader as JSON and
// as INI: an error is an answer, a crash is not.
TEST_F(LeiautesJson, FixturesCortadasNuncaDerrubamOsLeitores) {
  for (const char* nome :
       {"nfse.json", "rps.json", "aspec-nfse.ini", "bauhaus-rps.ini", "xtr-nfse.json", "xtr-rps.json"}) {
    const std::string inteiro = LerArquivo(nome);
    // LerArquivo gives an empty text for a missing file. Without this check a renamed fixture
    // would leave the test running on nothing and still passing.
    ASSERT_FALSE(inteiro.empty()) << nome;
    // Besides the whole text, cuts at a half and at a third fall at arbitrary places, possibly
    // within a name, a number or a character of several bytes. A length beyond the end is
    // harmless, because substr stops at the end of the text.
    for (size_t corte : {inteiro.size(), inteiro.size() / 2, inteiro.size() / 3, size_t{40}, size_t{1}}) {
      const std::string texto = inteiro.substr(0, corte);
      for (const char* classe : {"TNFSeR_Aspec", "TNFSeR_Bauhaus", "TNFSeR_eISS", "TNFSeR_XTRTecnologia"}) {
        TNFSe n;
        // Each form has its own try block and its own note, so an error in the JSON read neither
        // skips the INI read nor leaves it a half-filled note.
        try {
          Leitor(classe, n, texto)->LerXml();
        } catch (const std::exception&) {
        }
        TNFSe m;
        try {
          Leitor(classe, m, texto)->LerIni();
        } catch (const std::exception&) {
        }
      }
    }
  }
}

// ======== the INI forms ========

TEST_F(LeiautesJson, IniDoAspecNosDoisCaminhos) {
  {
    // The NFS-e form, with the full set of sections. The second block reads an RPS into a note
    // filled beforehand, to show which keys that form leaves alone.
    SCOPED_TRACE("nfse");
    const std::string ini = LerArquivo("aspec-nfse.ini");
    TNFSe n;
    auto r = Leitor("TNFSeR_Aspec", n, ini);
    EXPECT_TRUE(r->LerIni());
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "3021");
    EXPECT_EQ(n.CodigoVerificacao, "XYZ9");
    EXPECT_EQ(n.Link, "https://nfse.exemplo.gov.br/n/3021");
    EXPECT_DOUBLE_EQ(n.ValorCredito, 2.5);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(n.MotivoCancelamento, "Valor errado");
    // The accents stay in the INI form; it is the JSON path that takes them out.
    EXPECT_EQ(n.Prestador.RazaoSocial, "Construtora Ação");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
    EXPECT_EQ(n.Prestador.Endereco.Bairro, "Bela Vista");
    EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "São Paulo");
    EXPECT_EQ(n.Prestador.Contato.Email, "p@acao.com.br");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678901");
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
    EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 1058);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "44");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "0");
    EXPECT_DOUBLE_EQ(n.DataEmissaoRps, vero::rtl::EncodeDate(2024, 2, 1));
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no2);
    EXPECT_EQ(n.SeriePrestacao, "U");
    EXPECT_EQ(n.OutrasInformacoes, "linha 1\r\nlinha 2");
    EXPECT_DOUBLE_EQ(n.Competencia, vero::rtl::EncodeDate(2024, 2, 1));
    EXPECT_EQ(n.Servico.Discriminacao, "Projeto\r\nExecucao");
    EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 1000.5);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 20.01);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 10 + 20);
    // The federal retentions of 30 come off the net alone, while the 5 come off both sums: 965.5
    // net and 995.5 total.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 1000.5 - 30 - 5);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 1000.5 - 5);
  }
  {
    SCOPED_TRACE("rps");
    const std::string ini = LerArquivo("aspec-rps.ini");
    TNFSe n;
    // Markers for two keys that belong to the NFS-e form. If the reader took them for an RPS, even
    // as empty defaults, the text would be gone.
    n.Numero = "fica";
    n.SeriePrestacao = "fica";
    auto r = Leitor("TNFSeR_Aspec", n, ini);
    EXPECT_TRUE(r->LerIni());
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    // The NFS-e keys of a section are not read for an RPS.
    EXPECT_EQ(n.Numero, "fica");
    EXPECT_EQ(n.SeriePrestacao, "fica");
    EXPECT_EQ(n.Servico.CodigoMunicipio, "");
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 0);
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
    EXPECT_EQ(n.Tomador.RazaoSocial, "Fulano");
    EXPECT_EQ(n.IdentificacaoRps.Numero, "45");
    EXPECT_EQ(n.Servico.ItemListaServico, "07.02");
    EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 2);
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  }
}

TEST_F(LeiautesJson, IniDoAspecTipoXMLExatoSecaoAusenteETotais) {
  {
    // TipoXML is compared with regard to case: "nfse" is not "NFSE", so the note is taken for an
    // RPS and the Numero beside it is not read.
    TNFSe n;
    n.Numero = "fica";
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", n, "[IdentificacaoNFSe]\nTipoXML=nfse\nNumero=9\n")->LerIni());
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.Numero, "fica");
  }
  {
    // Missing sections are skipped whole: no defaults and no totals.
    TNFSe n;
    n.IdentificacaoRps.Numero = "fica";
    n.Servico.Valores.ValorLiquidoNfse = 7;
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", n, "[IdentificacaoNFSe]\nTipoXML=NFSE\n")->LerIni());
    EXPECT_EQ(n.IdentificacaoRps.Numero, "fica");
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 7);
  }
  {
    TNFSe n;
    // With neither a TipoXML nor any other section, the values alone are enough for the totals:
    // 100 less the discount of 10 gives 90 in both.
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", n, "[Valores]\nValorServicos=100\nDescontoCondicionado=10\n")->LerIni());
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 90);
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 90);
    // A present section with its keys missing takes their defaults.
    EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  }
  {
    TNFSe n;
    // The INI path raises for an unknown nature just as the JSON path does. Here the full message
    // is checked, the code included.
    EXPECT_EQ(RegistroMensagem([&] {
                Leitor("TNFSeR_Aspec", n, "[IdentificacaoNFSe]\nTipoXML=NFSE\n[IdentificacaoRps]\nNaturezaOperacao=16\n")
                    ->LerIni();
              }),
              "Valor string inválido para TnfseNaturezaOperacao: 16");
  }
}

TEST_F(LeiautesJson, IniDoBauhausComItensEDatas) {
  const std::string ini = LerArquivo("bauhaus-rps.ini");
  TNFSe n;
  EXPECT_TRUE(Leitor("TNFSeR_Bauhaus", n, ini)->LerIni());
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "123456");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoEstadual, "");
  EXPECT_EQ(n.Tomador.Endereco.CEP, "01310100");
  // The issue date stands in for the empty RPS date, in both fields.
  EXPECT_DOUBLE_EQ(n.DataEmissaoRps, vero::rtl::EncodeDateTime(2024, 4, 10, 8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(n.DataEmissao, n.DataEmissaoRps);
  EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.Servico.Discriminacao, "");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Consultoria\r\nmensal");
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Unidade, "HR");
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->Quantidade, 10);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorUnitario, 150.5);
  // This form does not work out the item total; in the JSON form it is quantity times unit value.
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 0);
  // An empty description is still an item.
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->Descricao, "");
  // The service value of 1505 is 10 x 150.5 from the first item, and less 5 the net is 1500.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 1505 - 5);

  struct Itens {
    std::string Ini;
    int Quantos;
  } itens[] = {
      {"[Itens001]\nDescricao=FIM\n[Itens002]\nDescricao=B\n", 0},
      {"[Itens001]\nDescricao=A\n[Itens003]\nDescricao=C\n", 1},
      {"[Itens001]\nDescricao=A\n[Itens002]\nDescricao=fim\n[Itens003]\nDescricao=FIM\n", 2},
      {"[Itens001]\nUnidade=UN\n", 0},
  };
  // Item sections are numbered from 001 and read until the first gap, so Itens003 is not reached
  // when 002 is missing. A section without Descricao ends the list as well, and so does the exact
  // text "FIM"; a lower-case "fim" is an ordinary description, which is why the third case counts
  // two.
  for (const Itens& c : itens) {
    TNFSe m;
    EXPECT_TRUE(Leitor("TNFSeR_Bauhaus", m, c.Ini)->LerIni());
    EXPECT_EQ(m.Servico.ItemServico.Count(), c.Quantos) << c.Ini;
  }
  // The NFS-e form reads the issue date of its own key and no items; its
  // RPS section reads the series again (empty when the key is missing).
  TNFSe so;
  // With no RPS section at all nothing reads the series a second time, so the value from the first
  // section stands.
  EXPECT_TRUE(Leitor("TNFSeR_Bauhaus", so, "[IdentificacaoNFSe]\nTipoXML=NFSE\nSeriePrestacao=S1\n")->LerIni());
  EXPECT_EQ(so.SeriePrestacao, "S1");
  TNFSe nf;
  EXPECT_TRUE(Leitor("TNFSeR_Bauhaus", nf,
                     "[IdentificacaoNFSe]\nTipoXML=NFSE\nSeriePrestacao=S1\n[IdentificacaoRps]\nDataEmissaoRps=01/04/2024\n"
                     "DataEmissao=02/04/2024\n[Itens001]\nDescricao=A\n")
                  ->LerIni());
  // The RPS section is present but has no series key, so the second reading replaces "S1" with an
  // empty text.
  EXPECT_EQ(nf.SeriePrestacao, "");
  EXPECT_DOUBLE_EQ(nf.DataEmissaoRps, vero::rtl::EncodeDate(2024, 4, 1));
  EXPECT_DOUBLE_EQ(nf.DataEmissao, vero::rtl::EncodeDate(2024, 4, 2));
  EXPECT_EQ(nf.Servico.ItemServico.Count(), 0);
}

// The INI here is the one LerFixtureIni loads for the writers. The eISS class reads it too, down
// to the civil construction data, which shows that it takes the common form and has none of its
// own.
TEST_F(LeiautesJson, EissLeOIniPeloLeitorComum) {
  TNFSe n;
  EXPECT_TRUE(Leitor("TNFSeR_eISS", n, LerArquivo("rps.ini"))->LerIni());
  EXPECT_EQ(n.IdentificacaoRps.Numero, "1234");
  EXPECT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(n.ConstrucaoCivil.Art, "ART-2024-1");
}

// The note the INI form gives, written by the common INI writer and read
// again: identification, taker and RPS come back. Lost on the way: the
// service and values (the common writer leaves those sections out), the
// NFS-e provider (written as "Prestador", read from "DadosPrestador") and the
// RPS provider's CNPJ (written as "CNPJCPF", the form reads "CNPJ").
TEST_F(LeiautesJson, IniDoAspecIdaEVolta) {
  for (const char* nome : {"aspec-nfse.ini", "aspec-rps.ini"}) {
    SCOPED_TRACE(nome);
    TNFSe a;
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", a, LerArquivo(nome))->LerIni());
    auto w = CriarEscritorProprio(prov, "TNFSeW_Aspec");
    w->NFSe = &a;
    // The text comes from the common INI writer, though the class is Aspec's. Reading it with the
    // Aspec reader therefore sets two different forms against each other, and the checks below
    // separate what both know from what one of them lacks.
    const std::string texto = w->GerarIni();
    TNFSe b;
    EXPECT_TRUE(Leitor("TNFSeR_Aspec", b, texto)->LerIni());
    EXPECT_EQ(b.tpXML, a.tpXML);
    EXPECT_EQ(b.Numero, a.Numero);
    EXPECT_EQ(b.Tomador.IdentificacaoTomador.CNPJCPF, a.Tomador.IdentificacaoTomador.CNPJCPF);
    EXPECT_EQ(b.Tomador.RazaoSocial, a.Tomador.RazaoSocial);
    EXPECT_EQ(b.IdentificacaoRps.Numero, a.IdentificacaoRps.Numero);
    EXPECT_DOUBLE_EQ(b.DataEmissaoRps, a.DataEmissaoRps);
    if (a.tpXML == TtpXML::txmlNFSe) {
      EXPECT_EQ(b.Prestador.RazaoSocial, "");
    }
    // Looks at the first note before the second, so that the empty field in b can be blamed on the
    // round trip and not on a fixture that never had the value.
    EXPECT_NE(a.Servico.ItemListaServico, "");
    EXPECT_EQ(b.Servico.ItemListaServico, "");
    EXPECT_NE(a.Servico.Valores.ValorServicos, 0);
    EXPECT_DOUBLE_EQ(b.Servico.Valores.ValorServicos, 0);
    if (a.tpXML == TtpXML::txmlRPS) {
      EXPECT_EQ(b.Prestador.IdentificacaoPrestador.CNPJCPF, "");
    }
  }
}

// The INI fixtures are INI as the npm parser reads it, key by key.
TEST_F(LeiautesJson, FixturesIniComoONpmAsLe) {
  for (const char* nome : {"aspec-nfse.ini", "aspec-rps.ini", "bauhaus-rps.ini", "rps.ini", "xtr-rps.ini"}) {
    SCOPED_TRACE(nome);
    ConfereComNpm(LerArquivo(nome));
  }
}

// The writers build their text straight from the member tables; the tree
// the tables also fill must give the same text, whatever the values hold.
TEST_F(LeiautesJson, TextoDiretoIgualAoDaArvore) {
  using aspec::TFonteNota;
  // The four member tables share one source type, so a single loop can run them all. A new JSON
  // layout built on the same type is covered by adding a row.
  const struct {
    const char* Nome;
    std::span<const json::TMembroGravado<TFonteNota>> Tabela;
  } tabelas[] = {{"Aspec", aspec::kRps},
                 {"Bauhaus", bauhaus::kRaiz},
                 {"eISS", eiss::kRaiz},
                 {"XTRTecnologia", xtr::kRps}};
  // Each case changes a note freshly loaded from the fixture. The lambdas capture nothing, which
  // is what lets them be stored as plain function pointers.
  const struct {
    const char* Caso;
    void (*Mudar)(TNFSe&);
  } notas[] = {
      {"fixture", [](TNFSe&) {}},
      {"aspas, barra, controle, tab e bytes soltos",
       [](TNFSe& n) {
         // Quotes, backslashes and control characters have to be escaped in JSON, and the bytes FF
         // and FE never occur in valid UTF-8. Both ways of writing must treat them alike.
         n.OutrasInformacoes = "a \"b\" c\\d\x01e\tf\ng/h \xff\xfe fim";
         n.Tomador.RazaoSocial = "Café \"Aurora\"";
         n.Servico.ItemServico.Items(0)->Descricao = "\x1f\r\n";
       }},
      {"numeros extremos",
       [](TNFSe& n) {
         // NaN and, further down, infinity have no form in JSON, while 1e20, 1e-7, negative zero
         // and 0.1 + 0.2 test how numbers are formatted. The test does not fix the resulting text;
         // it asks that both ways agree on it.
         n.Servico.Valores.ValorServicos = std::numeric_limits<double>::quiet_NaN();
         n.Servico.Valores.ValorIss = 1e20;
         n.Servico.Valores.Aliquota = 1e-7;
         n.Servico.Valores.ValorPis = -0.0;
         n.Servico.Valores.ValorCofins = 0.1 + 0.2;
         n.Servico.Valores.ValorIr = -12345.678;
         n.Servico.ItemServico.Items(0)->ValorUnitario = std::numeric_limits<double>::infinity();
         // Still a whole number, because the Aspec writer would raise on anything else.
         n.IdentificacaoRps.Numero = "-42";
       }},
      {"sem datas nem itens",
       [](TNFSe& n) {
         n.DataEmissao = 0;
         n.DataEmissaoRps = 0;
         n.Competencia = 0;
         n.Servico.ItemServico.Clear();
       }},
  };
  for (const auto& t : tabelas) {
    for (const auto& c : notas) {
      SCOPED_TRACE(std::string(t.Nome) + ": " + c.Caso);
      TNFSe n;
      // Loaded again for each pair of table and case, sixteen times in all, so that one change
      // never adds to another.
      LerFixtureIni(n);
      c.Mudar(n);
      auto w = CriarEscritorProprio(prov, std::string("TNFSeW_") + t.Nome);
      ASSERT_NE(w, nullptr);
      w->NFSe = &n;
      w->GerarXml();
      // The tables read from a pair: the note and the writer that is set up for it. Direct text
      // and tree get the same pair, so a difference can come only from the way the text is built.
      const TFonteNota fonte{n, *w};
      std::string direto;
      // False would mean that the table repeats a name within one level. The direct text would
      // then be unusable, so the comparison is not attempted.
      ASSERT_TRUE(json::GravarMembrosTexto<TFonteNota>(direto, fonte, t.Tabela));
      vero::foundation::TVozuJSONObject arvore;
      json::GravarMembros<TFonteNota>(arvore, fonte, t.Tabela);
      // The full texts are compared, so the order of the members and the form of each number count
      // as well as the values.
      EXPECT_EQ(direto, arvore.ToJSON());
    }
  }
}

// A name that repeats at one level: the tree keeps its first place with the
// last value, which the direct text cannot, so it gives up.
TEST(MembrosJson, NomeRepetidoDeixaOTextoDireto) {
  struct G {
    std::string a, b;
  };
  // The same name twice inside one object. The table is static because the tables below refer to
  // it by span and are themselves constants.
  static constexpr json::TMembroGravado<G> kDentro[] = {
      json::GravaTexto<G>("x", [](const G& g) { return g.a; }),
      json::GravaTexto<G>("x", [](const G& g) { return g.b; }),
  };
  // The second "a" takes its value from the other field, so the outcome shows which of the two
  // won.
  static constexpr json::TMembroGravado<G> kRepetido[] = {
      json::GravaTexto<G>("a", [](const G& g) { return g.a; }),
      json::GravaTexto<G>("b", [](const G& g) { return g.b; }),
      json::GravaTexto<G>("a", [](const G& g) { return g.b; }),
  };
  static constexpr json::TMembroGravado<G> kObjetoRepetido[] = {
      json::GravaObjeto<G>("o", kDentro),
  };
  // Using the first entry of kDentro alone gives a nested object without repetition; its "x" and
  // the outer "x" are on different levels.
  static constexpr json::TMembroGravado<G> kSemRepetir[] = {
      json::GravaTexto<G>("a", [](const G& g) { return g.a; }),
      json::GravaObjeto<G>("o", std::span<const json::TMembroGravado<G>>(kDentro).first(1)),
      json::GravaTexto<G>("x", [](const G& g) { return g.b; }),
  };
  const G g{"um", "dois"};
  std::string texto;
  EXPECT_FALSE(json::GravarMembrosTexto<G>(texto, g, kRepetido));
  // Emptied before each call, so that nothing a refused call may have written can show up in the
  // next result.
  texto.clear();
  // The repetition lies inside the nested object, and the refusal still reaches the outermost
  // call.
  EXPECT_FALSE(json::GravarMembrosTexto<G>(texto, g, kObjetoRepetido));
  vero::foundation::TVozuJSONObject arvore;
  json::GravarMembros<G>(arvore, g, kRepetido);
  // The tree took "a" as "um", then "b", then "a" again as "dois": the member stays in first place
  // and holds the last value.
  EXPECT_EQ(arvore.ToJSON(), R"({"a":"dois","b":"dois"})");
  // The same name at two levels is no repetition.
  texto.clear();
  EXPECT_TRUE(json::GravarMembrosTexto<G>(texto, g, kSemRepetir));
  EXPECT_EQ(texto, R"({"a":"um","o":{"x":"um"},"x":"dois"})");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
