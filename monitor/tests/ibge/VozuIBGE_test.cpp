// The city table against the locality API's stand-in, whose answers are
// built from the 5,570 municipalities of the shared city table: searches
// checked against that file, the cache file, its age and its handlers, and
// the IBGE commands.

#include "services/ibge/VozuIBGE.h"

#include <sys/time.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/text/CodePage.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/ibge/VozuObjetoIBGE.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;

// Checks city searches by code, name and state, their cache and their commands against a local
// HTTP server. Expected values come from a city table read from a CSV file, and the server's
// answers are generated from that same file, so the two sides can be compared name by name and
// count by count. Searches load the list of states and then the municipalities of the states they
// need, and the recorded request paths show what was fetched and what came from memory or the
// cache. The last test does without the fixture and registers its own short answers.
struct Municipio {
  int codigo;
  std::string uf;
  std::string nome;
};

// Parsed on the first call and kept for the whole run, as the lambda initialises a static local.
const std::vector<Municipio>& Tabela() {
  static const std::vector<Municipio> t = [] {
    std::vector<Municipio> r;
    std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/cities_ibge_data.csv",
                     std::ios::binary);
    std::string linha;
    // Discards the header row.
    std::getline(in, linha);
    while (std::getline(in, linha)) {
      std::vector<std::string> c;
      std::size_t ini = 0;
      // Only the first five columns are read; code, state and name are the third, fourth and
      // fifth. A row needs at least four separators: after a failed find, p + 1 wraps to 0 and the
      // next column would be read from the start of the row.
      for (int k = 0; k < 5; ++k) {
        const auto p = linha.find(';', ini);
        c.push_back(linha.substr(ini, p - ini));
        ini = p + 1;
      }
      // The file is in code page 1252 while the component returns UTF-8, so the name is converted
      // here to make direct comparison possible.
      r.push_back({std::stoi(c[2]), c[3], vero::foundation::Cp1252ToUtf8(c[4])});
    }
    return r;
  }();
  return t;
}

class IBGETeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops early if the table was not read in full, since the counts expected by the tests are
    // computed from it.
    ASSERT_EQ(Tabela().size(), 5570u);
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    // The script writes the answers into the server's own folder, which is why the server is
    // created first.
    Rodar(std::string(VERO_PYTHON3) + " '" + VERO_TEST_SOURCE_DIR + "/ibge_respostas.py' '" + VERO_TESTDATA_DIR +
          "/xsd-nfse-municipal/akretion+nfselib/cities_ibge_data.csv' '" +
          (servidor_->PastaRespostas() / "respostas.json").string() + "'");
    RedirecionarHostIBGE(servidor_->Base());
    // The cache lives in the test's temporary folder, so no test finds a file left by another.
    ibge_.CacheArquivo = Cache();
  }
  void TearDown() override { RedirecionarHostIBGE(""); }
  std::string Cache() const { return (pasta_.Caminho() / "VozuIBGE.txt").string(); }
  // Paths in the order the server recorded them, which lets tests check both what was requested
  // and in what sequence.
  std::vector<std::string> Caminhos() const {
    std::vector<std::string> r;
    for (const auto& p : servidor_->Pedidos()) r.push_back(p["caminho"]);
    return r;
  }
  // Returns the exception's message, or a fixed marker when nothing was thrown, so a missing error
  // fails the comparison with readable text.
  template <class F>
  std::string Erro(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(sem erro)";
  }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  TVozuIBGE ibge_;
};

TEST_F(IBGETeste, PorCodigoConfereComATabelaECarregaCadaUFUmaVez) {
  int eventos = 0;
  ibge_.OnBuscaEfetuada = [&](TVozuIBGE&) { ++eventos; };
  int buscas = 0;
  std::set<std::string> ufs;
  // The step of 37 takes 151 of the 5,570 rows, a sample spread over the whole table without
  // searching for every city.
  for (std::size_t i = 0; i < Tabela().size(); i += 37) {
    const Municipio& m = Tabela()[i];
    ufs.insert(m.uf);
    ASSERT_EQ(ibge_.BuscarPorCodigo(m.codigo), 1) << m.codigo;
    EXPECT_EQ(ibge_.Cidades[0].Municipio, m.nome);
    EXPECT_EQ(ibge_.Cidades[0].UF, m.uf);
    // The first two of the seven digits are the state: 3550308 / 100000 = 35.
    EXPECT_EQ(ibge_.Cidades[0].CodUF, m.codigo / 100000);
    ++buscas;
  }
  EXPECT_EQ(eventos, buscas);
  // Taken before the searches below, so that the count covers the sampled codes only.
  const auto caminhos = Caminhos();
  // The state list once, then each state's municipalities once.
  EXPECT_EQ(caminhos[0], "/api/v1/localidades/estados/");
  EXPECT_EQ(std::count(caminhos.begin(), caminhos.end(), "/api/v1/localidades/estados/35/municipios"), 1);
  EXPECT_EQ(caminhos.size(), 1 + ufs.size());
  // State 35 exists but has no such city, so the result is zero; an unknown state raises an error
  // instead.
  EXPECT_EQ(ibge_.BuscarPorCodigo(3599999), 0);
  // The Federal District came in the newer region form.
  ASSERT_EQ(ibge_.BuscarPorCodigo(5300108), 1);
  EXPECT_EQ(ibge_.Cidades[0].UF, "DF");
}

TEST_F(IBGETeste, PorNomeExatoPrefixoEUF) {
  std::map<std::string, int> porPrefixo;
  // The trailing space keeps names such as Santana out of the count, and the search has to respect
  // it too.
  for (const auto& m : Tabela())
    if (m.nome.starts_with("Santa ")) ++porPrefixo[m.uf];
  int total = 0;
  for (const auto& [uf, n] : porPrefixo) total += n;
  EXPECT_EQ(ibge_.BuscarPorNome("Santa "), total);
  // Comparing neighbours is enough to prove that the whole result is in ascending order.
  for (int i = 1; i < ibge_.Cidades.Count(); ++i)
    EXPECT_LE(ibge_.Cidades[i - 1].NomePesquisa, ibge_.Cidades[i].NomePesquisa);
  // Only the state's own when a state is given.
  ASSERT_EQ(ibge_.BuscarPorNome("Bom Jesus", "pi", true), 1);
  EXPECT_EQ(ibge_.Cidades[0].UF, "PI");
  // Case and accents count unless told otherwise.
  EXPECT_EQ(ibge_.BuscarPorNome("são paulo", "SP", true), 0);
  ibge_.SetIgnorarCaixaEAcentos(true);
  ASSERT_EQ(ibge_.BuscarPorNome("sao paulo", "SP", true), 1);
  EXPECT_EQ(ibge_.Cidades[0].CodMunicipio, 3550308);
  EXPECT_EQ(ibge_.BuscarPorNome("zzzz"), 0);
  EXPECT_EQ(ibge_.BuscarPorNome("xingu nao existe"), 0);
}

TEST_F(IBGETeste, PorUFListaOsMunicipiosDaUF) {
  int doAcre = 0;
  // Adds the comparison's result, 1 for each city of Acre.
  for (const auto& m : Tabela()) doAcre += m.uf == "AC";
  EXPECT_EQ(ibge_.BuscarPorUF(12), doAcre);
  EXPECT_EQ(ibge_.Cidades[0].CodMunicipio / 100000, 12);
  EXPECT_EQ(ibge_.UFToCodUF("rj"), 33);
  EXPECT_EQ(ibge_.UFToCodUF("XX"), -1);
}

TEST_F(IBGETeste, Erros) {
  EXPECT_EQ(Erro([&] { ibge_.BuscarPorCodigo(0); }), "Código do Município deve ser informado");
  // The state is taken from the leading digits, 9900001 / 100000 = 99, and refused before any city
  // is looked for.
  EXPECT_EQ(Erro([&] { ibge_.BuscarPorCodigo(9900001); }), "Código da UF: 99 inválido");
  EXPECT_EQ(Erro([&] { ibge_.BuscarPorNome("  "); }), "Nome do Município deve ser informado");
  // The message repeats the argument as given, with its leading space, hence the two spaces after
  // UF.
  EXPECT_EQ(Erro([&] { ibge_.BuscarPorNome("Santos", " xx"); }), "UF  xx não encontrada");
}

TEST_F(IBGETeste, CacheEscritoELidoSemVoltarAWeb) {
  // São Paulo is searched before Acre on purpose: the file must be sorted by code, not by order of
  // loading.
  ASSERT_EQ(ibge_.BuscarPorCodigo(3550308), 1);
  ASSERT_EQ(ibge_.BuscarPorCodigo(1200401), 1);
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(Cache());
  // Ascending codes, each state's line before its first municipality.
  EXPECT_EQ(linhas[0], "12|AC|AC|N|Norte|0|0");
  EXPECT_EQ(linhas[1], "1200013|Acrelândia|12|AC|0|0");
  const int sp = linhas.IndexOf("35|SP|SP|SE|Sudeste|0|0");
  ASSERT_GT(sp, 1);
  // The line before São Paulo's still belongs to state 12, so Acre's cities all come before it.
  EXPECT_TRUE(linhas[sp - 1].starts_with("12"));
  EXPECT_NE(linhas.IndexOf("3550308|São Paulo|35|SP|0|0"), -1);

  servidor_->LimparPedidos();
  TVozuIBGE outro;
  outro.CacheArquivo = Cache();
  // Campinas was never searched for above; it is in the cache because a state's municipalities are
  // fetched and saved together.
  ASSERT_EQ(outro.BuscarPorCodigo(3509502), 1);
  EXPECT_EQ(outro.Cidades[0].Municipio, "Campinas");
  // The cache holds two states: the list of states is asked again, the
  // municipalities of SP are not.
  EXPECT_EQ(Caminhos(), std::vector<std::string>{"/api/v1/localidades/estados/"});
}

TEST_F(IBGETeste, CacheVelhoEApagadoELinhasRuinsPuladas) {
  {
    std::ofstream f(Cache());
    // The second line is a state one field short and the fourth has a letter where a number
    // belongs. Both are skipped, which leaves one state and one city.
    f << "35|SP|SP|SE|Sudeste|0|0\n35|SP|SP|SE|Sudeste|0\n3550308|São Paulo|35|SP|0|0\n3509502|Campinas|35|SP|x|0\n";
  }
  TVozuIBGE leitor;
  leitor.CacheArquivo = Cache();
  leitor.LerCache();
  EXPECT_EQ(leitor.UFs.Count(), 1);
  EXPECT_EQ(leitor.CidadesCache.Count(), 1);

  // Two days old with one day of validity: deleted and fetched again.
  const std::time_t dois = std::time(nullptr) - 2 * 86400 - 60;
  timeval t[2] = {{dois, 0}, {dois, 0}};
  ASSERT_EQ(::utimes(Cache().c_str(), t), 0);
  TVozuIBGE velho;
  velho.CacheArquivo = Cache();
  velho.CacheDiasValidade = 1;
  ASSERT_EQ(velho.BuscarPorCodigo(3550308), 1);
  const auto caminhos = Caminhos();
  // The old file also held São Paulo, so finding the city proves nothing by itself; the request
  // for its municipalities shows that the file was not used.
  EXPECT_NE(std::find(caminhos.begin(), caminhos.end(), "/api/v1/localidades/estados/35/municipios"), caminhos.end());
  vero::rtl::TStringList novas;
  novas.LoadFromFile(Cache());
  // The old file had four lines, so more than 600 can only come from a rewrite after loading the
  // whole state.
  EXPECT_GT(novas.Count(), 600);
}

TEST_F(IBGETeste, TratadoresDoCache) {
  // Setting tratado to true tells the component that the handler has supplied the lines, and the
  // same flag on the other handler replaces the writing of the file.
  ibge_.OnLerCache = [](vero::rtl::TStringList& l, bool& tratado) {
    l.Add("43|RS|Rio Grande do Sul|S|Sul|281707.15|0");
    l.Add("4314902|Porto Alegre|43|RS|495.39|0");
    tratado = true;
  };
  bool gravou = false;
  ibge_.OnGravarCache = [&](vero::rtl::TStringList& l, bool& tratado) {
    gravou = l.Count() > 0;
    tratado = true;
  };
  ASSERT_EQ(ibge_.BuscarPorCodigo(4314902), 1);
  // The area can only come from the handler's line, as cities loaded from the server have an area
  // of 0.
  EXPECT_DOUBLE_EQ(ibge_.Cidades[0].Area, 495.39);
  // The handler's state has its municipalities: only the state list came from the web.
  EXPECT_EQ(Caminhos(), std::vector<std::string>{"/api/v1/localidades/estados/"});
  // A state absent from the handler's lines forces a fetch, and that is what calls the save
  // handler.
  ASSERT_EQ(ibge_.BuscarPorCodigo(3550308), 1);
  EXPECT_TRUE(gravou);
  EXPECT_FALSE(fs::exists(Cache()));

  vero::monitor::TVozuCmd cmd;
  TVozuObjetoIBGE objeto(nullptr, ibge_);
  cmd.SetComando("IBGE.BuscarPorCodigo(4314902)");
  objeto.Executar(cmd);
  // The command writes the area with a decimal comma, 495,39, although the cache line uses a
  // point.
  EXPECT_EQ(cmd.Resposta(),
            "[Cidade1]\r\nArea=495,39\r\nCodMunicipio=4314902\r\nCodUF=43\r\nMunicipio=Porto Alegre\r\nUF=RS\r\n");
}

TEST_F(IBGETeste, ComandosIBGE) {
  TVozuObjetoIBGE objeto(nullptr, ibge_);
  // Uses a new command object for each line, so no answer carries over to the next.
  auto executar = [&](const std::string& linha) {
    vero::monitor::TVozuCmd cmd;
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  };
  EXPECT_EQ(executar("IBGE.BuscarPorCodigo(3550308)"),
            "[Cidade1]\r\nArea=0\r\nCodMunicipio=3550308\r\nCodUF=35\r\nMunicipio=São Paulo\r\nUF=SP\r\n");
  const std::string r = executar("IBGE.BuscarPorNome(Bom Jesus)");
  int n = 0;
  for (const auto& m : Tabela()) n += m.nome.starts_with("Bom Jesus");
  // Sections are numbered from 1, so finding section n and not n + 1 proves that exactly n cities
  // were listed.
  EXPECT_NE(r.find("[Cidade" + std::to_string(n) + "]"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Cidade" + std::to_string(n + 1) + "]"), std::string::npos) << r;
  EXPECT_TRUE(r.starts_with("[Cidade1]\r\n")) << r;
  // The search itself returns 0 when nothing matches; the command turns that into an error.
  EXPECT_EQ(Erro([&] { executar("IBGE.BuscarPorNome(Qwerty)"); }), "Nenhuma Cidade encontrada");
  EXPECT_EQ(Erro([&] { executar("IBGE.BuscarPorCodigo(0)"); }), "Código do Município deve ser informado");
  // Requires only that some error is raised, without fixing its text.
  EXPECT_NE(Erro([&] { executar("IBGE.BuscarPorCodigo(abc)"); }), "(sem erro)");
  EXPECT_EQ(Erro([&] { executar("IBGE.BuscarPorNome(\"   \")"); }), "Nome do Município deve ser informado");
}

}  // namespace
}  // namespace vero::services

namespace vero::services {
namespace {

using namespace teste;

// A state list shorter than the whole country is asked again on the next
// load; a state of the earlier list whose municipalities were never fetched
// must still have them fetched.
TEST(IBGEListaCurta, EstadoSemMunicipiosNaoPassaPorCarregado) {
  Pasta pasta;
  ServidorHttp servidor(pasta.Caminho());
  RedirecionarHostIBGE(servidor.Base());
  // The list has a single state, and its municipality uses the older region form, with the state
  // nested under microrregiao and mesorregiao.
  servidor.Responder({{"GET", "/api/v1/localidades/estados/", 200,
                       R"([{"id":43,"sigla":"RS","nome":"RS","regiao":{"sigla":"S","nome":"Sul"}}])", "application/json"},
                      {"GET", "/api/v1/localidades/estados/43/municipios", 200,
                       R"([{"id":4314902,"nome":"Porto Alegre","microrregiao":{"mesorregiao":{"UF":{"id":43,"sigla":"RS"}}}}])",
                       "application/json"}});
  TVozuIBGE ibge;
  ibge.CacheArquivo = (pasta.Caminho() / "VozuIBGE.txt").string();
  // Loads the list of states without a city search, so RS is already known while its
  // municipalities are not.
  EXPECT_EQ(ibge.UFToCodUF("RS"), 43);
  // A state must not count as loaded just because it is in the list; otherwise this search would
  // return 0.
  EXPECT_EQ(ibge.BuscarPorNome("Porto Alegre", "RS", true), 1);
  // No fixture resets the redirection here, so the test does it before it ends.
  RedirecionarHostIBGE("");
}

}  // namespace
}  // namespace vero::services
