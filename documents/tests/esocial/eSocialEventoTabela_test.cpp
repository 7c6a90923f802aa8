// The table-event frame with a small event of its own: a keyed
// identification, a data group holding a numbered list, and a new validity
// written without a start month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/eSocialEventoTabela.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

// Being a component and also the event owner interface is what lets the event constructor accept
// it.
class TDonoTabela : public vero::rtl::TComponent, public TDonoEventoeSocial {
 public:
  // Returned by value, so an event gets a copy, while the SSL object below is shared by reference.
  TConfEventoeSocial ConfEvento() override { return conf; }
  TDFeSSL& SSLEvento() override { return ssl; }
  TConfEventoeSocial conf;
  TDFeSSL ssl;
};

struct TIdeCargoTeste {
  std::string codCargo;
  TIdePeriodo periodo;
};

// The base class owns the frame: GerarTabela writes the common groups and the launch mode, and
// LerIni reads them. Both call the overrides below for the parts that belong to this event. The
// using lines make LerIni and the constructors available to the tests.
class TEventoCargo : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::LerIni;
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TIdeCargoTeste ide;
  std::vector<std::string> nomes;
  // Tells whether nova counts; nova itself always exists, so its contents cannot show that.
  bool temNova = false;
  TIdePeriodo nova;

  bool GerarXML() override { return GerarTabela(); }

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabCargo", "infoCargo", false}; }
  // fimValid has a minimum of 0 and is left out when empty; the other two fields are required.
  void GerarIdentificacao(TGruposeSocial& AGrupos) override {
    TGerador& g = AGrupos.Gerador();
    g.GerarGrupo("ideCargo");
    g.GerarCampo(TFormatoCampo::fcTexto, "", "codCargo", 1, 30, 1, TVariant(ide.codCargo));
    g.GerarCampo(TFormatoCampo::fcTexto, "", "iniValid", 7, 7, 1, TVariant(ide.periodo.iniValid));
    g.GerarCampo(TFormatoCampo::fcTexto, "", "fimValid", 7, 7, 0, TVariant(ide.periodo.fimValid));
    g.GerarGrupo("/ideCargo");
  }
  void GerarDados(TGruposeSocial& AGrupos) override {
    TGerador& g = AGrupos.Gerador();
    g.GerarGrupo("dadosCargo");
    for (const std::string& n : nomes) g.GerarCampo(TFormatoCampo::fcTexto, "", "nmCargo", 1, 100, 1, TVariant(n));
    g.GerarGrupo("/dadosCargo");
  }
  // Null means that the event has no new validity, so the flag decides, even when nova's fields
  // are empty.
  const TIdePeriodo* NovaValidadeExistente() const override { return temNova ? &nova : nullptr; }
  // Sets the flag before handing out the object, so a validity read from INI text is found again
  // by the method above when the XML is written.
  TIdePeriodo& NovaValidadeCriada() override {
    temNova = true;
    return nova;
  }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override {
    ide.codCargo = AIni.ReadString("ideCargo", "codCargo", "");
    LerCamposIni(AIni, "ideCargo", ide.periodo, kIdePeriodoIni);
  }
  // Each value is appended, so reading twice into one event would add to the names already there.
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override {
    LerListaIni(AIni, "cargo", "nmCargo", [this](const std::string&, const std::string& nome) { nomes.push_back(nome); });
  }
};

// Goes from text to lines to an in-memory INI, so no file is needed.
void Ler(TEventoCargo& evento, const std::string& texto) {
  vero::rtl::TMemIniFile ini;
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  ini.SetStrings(linhas);
  evento.LerIni(ini);
}

struct eSocialEventoTabela : ::testing::Test {
  TDonoTabela dono;
  TEventoCargo evento{&dono};
};

// The first missing, empty or FIM value ends the list, and later sections are not read even when
// filled: cargo04 is lost because cargo03 has no nmCargo.
TEST_F(eSocialEventoTabela, NumberedListEndsAtFimOrEmptyStopKey) {
  struct {
    const char* caso;
    const char* secoes;
    std::vector<std::string> esperado;
  } casos[] = {
      {"absent key", "[cargo01]\nnmCargo=Caixa\n[cargo02]\nnmCargo=Gerente\n[cargo03]\noutro=x\n[cargo04]\nnmCargo=Nao\n",
       {"Caixa", "Gerente"}},
      {"FIM", "[cargo01]\nnmCargo=Caixa\n[cargo02]\nnmCargo=FIM\n[cargo03]\nnmCargo=Nao\n", {"Caixa"}},
      {"empty", "[cargo01]\nnmCargo=\n[cargo02]\nnmCargo=Nao\n", {}},
      // One digit too few is another section name.
      {"width", "[cargo1]\nnmCargo=Nao\n", {}},
  };
  for (const auto& c : casos) {
    TEventoCargo e(&dono);
    Ler(e, c.secoes);
    EXPECT_EQ(e.nomes, c.esperado) << c.caso;
  }
}

// Section numbers have two digits, 7 being written as 07; the hundredth section exists in the text
// but must not be read.
TEST_F(eSocialEventoTabela, NumberedListStopsAtNinetyNine) {
  std::string texto;
  for (int n = 1; n <= 100; ++n) {
    const std::string nn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    texto += "[cargo" + nn + "]\nnmCargo=C" + std::to_string(n) + "\n";
  }
  Ler(evento, texto);
  ASSERT_EQ(evento.nomes.size(), 99u);
  EXPECT_EQ(evento.nomes.back(), "C99");
}

TEST_F(eSocialEventoTabela, NewValidityWithoutStartIsWrittenWhenTheEventAllowsIt) {
  // The new validity has an end month but no start month, the case under test.
  Ler(evento, "[evtTabCargo]\nModoLancamento=alteracao\n[ideEvento]\nprocEmi=2\nverProc=V\n"
                    "[ideEmpregador]\ntpInsc=2\nnrInsc=12345678901\n[ideCargo]\ncodCargo=K1\niniValid=2024-01\n"
                    "[cargo01]\nnmCargo=Caixa\n[novaValidade]\nfimValid=2025-06\n");
  EXPECT_EQ(evento.ideEvento.procEmi, tpProcEmi::peAplicGovSimplPessoaFisica);
  EXPECT_EQ(evento.ideEmpregador.tpInsc, tpTpInsc::tiCPF);
  ASSERT_TRUE(evento.GerarXML());
  const std::string& x = evento.XML();
  const size_t i = x.find("<ideEvento>");
  const size_t f = x.find("</evtTabCargo>");
  ASSERT_NE(i, std::string::npos);
  ASSERT_NE(f, std::string::npos);
  // The slice starts after the event's opening tag, so the changing Id stays out. The missing
  // start month appears as an empty iniValid, while the missing fimValid of ideCargo leaves no
  // element. The eleven-digit nrInsc comes out as its first eight digits, and
  // ModoLancamento=alteracao names the group around the data.
  EXPECT_EQ(x.substr(i, f - i),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>2</procEmi><verProc>V</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>2</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoCargo><alteracao><ideCargo>"
            "<codCargo>K1</codCargo><iniValid>2024-01</iniValid></ideCargo><dadosCargo><nmCargo>Caixa</nmCargo>"
            "</dadosCargo><novaValidade><iniValid/><fimValid>2025-06</fimValid></novaValidade>"
            "</alteracao></infoCargo>");
}

}  // namespace
