// The INI layout's activity groups and the sections of particular
// providers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/IniNFSeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Strs = std::vector<std::string>;

// A note that reads back (a provider State) and writes the same twice
// (dates the writer would give as today or now).
TNFSe& ComUF(TNFSe& n) {
  n.Prestador.Endereco.UF = "SP";
  n.Vencimento = n.DataPagamento = EncodeDate(2026, 1, 5);
  n.dhRecebimento = EncodeDateTime(2026, 1, 5, 10, 0, 0, 0);
  return n;
}

// Fills the optional groups with distinct values so that a swapped key or a wrong enum code shows
// up in the text comparisons. Lists grow through New(), so pass a note whose lists are empty: a
// second call on the same note would leave two rooms and four instalments, and the numbered
// sections expected by the tests would no longer match.
void Preencher(TNFSe& n) {
  ComUF(n);
  // One item: a note without items writes one made of its service, which
  // reads back as an item of its own and so cannot come back unchanged.
  n.Servico.ItemServico.New()->Descricao = "servico";
  // The enum values are written as layout codes, not as names. SecoesChaveAChave expects
  // mpConsumoBrasil as 2, vpColigada as 3, mapsACC as 02, matsFretes as 09 and mtVincDeclExport as
  // 3. nRE is left unset so that a key without a value is covered too.
  auto& cx = n.Servico.ComExterior;
  cx.mdPrestacao = TmdPrestacao::mpConsumoBrasil;
  cx.vincPrest = TvincPrest::vpColigada;
  cx.tpMoeda = 220;
  cx.vServMoeda = 1500.75;
  cx.mecAFComexP = TmecAFComexP::mapsACC;
  cx.mecAFComexT = TmecAFComexT::matsFretes;
  cx.movTempBens = TMovTempBens::mtVincDeclExport;
  cx.nDI = "DI1";
  cx.mdic = 1;
  n.Servico.Locacao.categ = Tcateg::cPermissao;
  n.Servico.Locacao.nPostes = 12;
  auto& cc = n.ConstrucaoCivil;
  cc.CodigoObra = "OB-1";
  cc.Art = "ART9";
  cc.Cib = 77;
  cc.Endereco.CEP = "80000000";
  cc.Endereco.Endereco = "Rua da Obra";
  cc.Endereco.UF = "PR";
  auto& ev = n.Servico.Evento;
  ev.xNome = "Feira";
  ev.dtIni = EncodeDate(2026, 7, 1);
  ev.dtFim = EncodeDate(2026, 7, 3);
  ev.AtividadeEventoOpcao = 2;
  ev.Endereco.Endereco = "Pavilhao";
  n.Servico.ExplRod.placa = "ABC1D23";
  n.Servico.ExplRod.nEixos = 3;
  n.Servico.infoCompl.xInfComp = "info";
  // Two entries are needed to see the index advance: they become gItemPed01 and gItemPed02.
  n.Servico.infoCompl.gItemPed.New()->xItemPed = "p1";
  n.Servico.infoCompl.gItemPed.New()->xItemPed = "p2";
  auto* q = n.Quartos().New();
  q->CodigoInternoQuarto = 101;
  q->QtdHospedes = 2;
  q->CheckIn = EncodeDateTime(2026, 8, 1, 14, 30, 0, 0);
  q->QtdDiarias = 3;
  q->ValorDiaria = 250.5;
  auto* d = n.Despesa().New();
  d->nItemDesp = "1";
  d->xDesp = "Taxi";
  d->dDesp = EncodeDate(2026, 8, 2);
  d->vDesp = 45.9;
  auto* g = n.Genericos().New();
  g->Titulo = "T1";
  g->Descricao = "D1";
  n.email().New()->emailCC = "copia@x.com";
  auto& tr = n.Transportadora;
  tr.xNomeTrans = "Transp";
  tr.xCpfCnpjTrans = "11222333000181";
  tr.cMunTrans = 4106902;
  tr.vTipoFreteTrans = TnfseFrete::tfTomador;
  auto& cp = n.CondicaoPagamento;
  cp.QtdParcela = 2;
  cp.Condicao = TnfseCondicaoPagamento::cpAPrazo;
  cp.DataVencimento = EncodeDate(2026, 9, 10);
  // A creation date of 0 would be written as today, so a fixed one keeps the expected text the
  // same on every run.
  cp.DataCriacao = EncodeDate(2026, 9, 1);
  cp.InstrucaoPagamento = "boleto";
  cp.CodigoVencimento = 5;
  // Each instalment depends on i, so a mixed-up order is visible. For i = 2 the due date is 10
  // November (month 9 + 2) and the value is 50.25 * 2 = 100.5, written as "100,5".
  for (int i = 1; i <= 2; ++i) {
    auto* p = cp.Parcelas.New();
    p->Parcela = std::to_string(i);
    p->DataVencimento = EncodeDate(2026, 9 + i, 10);
    p->Valor = 50.25 * i;
    p->Condicao = TnfseCondicaoPagamento::cpCheque;
  }
}

// Compares whole sections: the header, then every key in its written order, then an empty last
// line. A key that is added, dropped or moved in the writer therefore fails here, and keys without
// a value must still appear as "key=".
TEST(IniAtividades, SecoesChaveAChave) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  const std::string s = t.Gerar(n);
  EXPECT_EQ(LinhasDaSecao(s, "ComercioExterior"),
            (Strs{"[ComercioExterior]", "mdPrestacao=2", "vincPrest=3", "tpMoeda=220", "vServMoeda=1500,75",
                  "mecAFComexP=02", "mecAFComexT=09", "movTempBens=3", "nDI=DI1", "nRE=", "mdic=1", ""}));
  // objeto was never set and still comes out as 1, while the unset extensao comes out empty: an
  // enum has a code even at its default.
  EXPECT_EQ(LinhasDaSecao(s, "LocacaoSubLocacao"),
            (Strs{"[LocacaoSubLocacao]", "categ=5", "objeto=1", "extensao=", "nPostes=12", ""}));
  // The street held in Endereco.Endereco is written under the key Logradouro. In this section
  // xMunicipio comes before CodigoMunicipio.
  EXPECT_EQ(LinhasDaSecao(s, "ConstrucaoCivil"),
            (Strs{"[ConstrucaoCivil]", "TipoIdentificacaoObra=0", "CodigoObra=OB-1", "Art=ART9", "nCei=", "nProj=",
                  "nMatri=", "nNumeroEncapsulamento=", "inscImobFisc=", "Cib=77", "ObrasOpcao=0", "CEP=80000000",
                  "xMunicipio=", "CodigoMunicipio=", "UF=PR", "Logradouro=Rua da Obra", "Numero=", "Complemento=",
                  "Bairro=", ""}));
  // The address keys are not in the same order as in ConstrucaoCivil: here CodigoMunicipio comes
  // before xMunicipio, so the two expected lists can't be shared.
  EXPECT_EQ(LinhasDaSecao(s, "Evento"),
            (Strs{"[Evento]", "xNome=Feira", "dtIni=01/07/2026", "dtFim=03/07/2026", "idAtvEvt=",
                  "AtividadeEventoOpcao=2", "CEP=", "CodigoMunicipio=", "xMunicipio=", "UF=", "Logradouro=Pavilhao",
                  "Numero=", "Complemento=", "Bairro=", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "Rodoviaria"),
            (Strs{"[Rodoviaria]", "categVeic=00", "nEixos=3", "rodagem=1", "placa=ABC1D23", "sentido=",
                  "codAcessoPed=", "codContrato=", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "InformacoesComplementares"),
            (Strs{"[InformacoesComplementares]", "idDocTec=", "docRef=", "xInfComp=info", ""}));
  // The index width belongs to each list: two digits for order items and instalments, three for
  // rooms and expenses, at least one for generics and e-mails.
  EXPECT_EQ(LinhasDaSecao(s, "gItemPed02"), (Strs{"[gItemPed02]", "xItemPed=p2", ""}));
  // CheckIn is written with its time, unlike the plain dates of the other sections, and decimals
  // use a comma without padding: 250.5 becomes "250,5".
  EXPECT_EQ(LinhasDaSecao(s, "Quartos001"),
            (Strs{"[Quartos001]", "CodigoInternoQuarto=101", "QtdHospedes=2", "CheckIn=01/08/2026 14:30:00",
                  "QtdDiarias=3", "ValorDiaria=250,5", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "Despesas001"),
            (Strs{"[Despesas001]", "nItemDesp=1", "xDesp=Taxi", "dDesp=02/08/2026", "vDesp=45,9", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "Genericos1"), (Strs{"[Genericos1]", "Titulo=T1", "Descricao=D1", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "Email1"), (Strs{"[Email1]", "emailCC=copia@x.com", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "Transportadora"),
            (Strs{"[Transportadora]", "xNomeTrans=Transp", "xCpfCnpjTrans=11222333000181", "xInscEstTrans=",
                  "xPlacaTrans=", "xEndTrans=", "cMunTrans=4106902", "xMunTrans=", "xUFTrans=", "xPaisTrans=",
                  "vTipoFreteTrans=1", ""}));
  // Provider codes of the fake: ordinal + 1.
  EXPECT_EQ(LinhasDaSecao(s, "CondicaoPagamento"),
            (Strs{"[CondicaoPagamento]", "QtdParcela=2", "Condicao=3", "DataVencimento=10/09/2026",
                  "InstrucaoPagamento=boleto", "CodigoVencimento=5", "DataCriacao=01/09/2026", ""}));
  // Condicao=6 is cpCheque, ordinal 5 plus 1, by the same rule as the section above.
  EXPECT_EQ(LinhasDaSecao(s, "Parcelas02"),
            (Strs{"[Parcelas02]", "Parcela=2", "DataVencimento=10/11/2026", "Valor=100,5", "Condicao=6", ""}));
}

TEST(IniAtividades, OrdemDasSecoes) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  Strs cab;
  // Keeps the section headers only and drops those that other parts of the note bring in.
  // rfind(prefix, 0) != 0 means "does not start with prefix", which covers the numbered sections
  // whatever their index. A section not filtered here that starts to be written for this note will
  // show up in the comparison.
  for (const std::string& l : Linhas(t.Gerar(n)))
    if (!l.empty() && l[0] == '[' && l != "[IdentificacaoNFSe]" && l != "[IdentificacaoRps]" && l != "[Prestador]" &&
        l.rfind("[Itens", 0) != 0 && l.rfind("[EnderecoServico", 0) != 0 && l != "[totTrib]")
      cab.push_back(l);
  // The order is the writer's own, not the order in which Preencher fills the groups: Rodoviaria,
  // for one, comes before ComercioExterior. List entries stay together, and the instalments follow
  // their CondicaoPagamento.
  EXPECT_EQ(cab, (Strs{"[LocacaoSubLocacao]", "[Rodoviaria]", "[ComercioExterior]", "[ConstrucaoCivil]", "[Evento]",
                       "[InformacoesComplementares]", "[gItemPed01]", "[gItemPed02]", "[Quartos001]",
                       "[Despesas001]", "[Genericos1]", "[Email1]", "[Transportadora]", "[CondicaoPagamento]",
                       "[Parcelas01]", "[Parcelas02]"}));
}

// Works in two steps: first single fields are checked after one read, then the whole text is
// compared after a write, a read and another write. Before the second step, whatever the reader
// skips is removed from the source note, or the two texts could not be equal.
TEST(IniAtividades, IdaEVolta) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  const std::string s = t.Gerar(n);
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.Servico.ComExterior.vServMoeda, 1500.75);
  EXPECT_EQ(lida.Servico.ComExterior.mecAFComexT, TmecAFComexT::matsFretes);
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.Endereco, "Rua da Obra");
  // Never set by Preencher: the default is written as 0 and must be read back as 0.
  EXPECT_EQ(lida.ConstrucaoCivil.TipoIdentificacaoObra, 0);
  EXPECT_EQ(lida.Servico.Evento.dtFim, EncodeDate(2026, 7, 3));
  // ASSERT, not EXPECT, because the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(lida.Quartos().Count(), 1);
  EXPECT_EQ(lida.Quartos()[0]->CheckIn, EncodeDateTime(2026, 8, 1, 14, 30, 0, 0));
  ASSERT_EQ(lida.Despesa().Count(), 1);
  EXPECT_EQ(lida.Despesa()[0]->vDesp, 45.9);
  ASSERT_EQ(lida.CondicaoPagamento.Parcelas.Count(), 2);
  EXPECT_EQ(lida.CondicaoPagamento.Parcelas[1]->Condicao, TnfseCondicaoPagamento::cpCheque);
  EXPECT_EQ(lida.Transportadora.vTipoFreteTrans, TnfseFrete::tfTomador);
  // Sections that are never read: leasing, toll road, complementary data,
  // order items, e-mails.
  EXPECT_EQ(lida.Servico.Locacao.nPostes, 0);
  EXPECT_EQ(lida.Servico.ExplRod.placa, "");
  EXPECT_EQ(lida.Servico.infoCompl.xInfComp, "");
  EXPECT_EQ(lida.Servico.infoCompl.gItemPed.Count(), 0);
  EXPECT_EQ(lida.email().Count(), 0);
  // What is read writes back the same.
  n.Servico.Locacao = TLocacao{};
  // The reader leaves these groups at their defaults, so relida writes no section for them; n must
  // not write one either.
  n.Servico.ExplRod = TExplRod{};
  n.Servico.infoCompl.xInfComp.clear();
  n.Servico.infoCompl.gItemPed.Clear();
  n.email().Clear();
  // relida also holds 0 here, so both texts carry the current date.
  n.CondicaoPagamento.DataCriacao = 0;  // not read: written as today
  TNFSe relida;
  t.Ler(t.Gerar(n), relida);
  // Compares the written texts rather than the notes, which covers all the keys at once.
  EXPECT_EQ(t.Gerar(relida), t.Gerar(n));
}

// An optional section appears only when it has data, unless the second argument of Gerar asks for
// all of them. The note needs no provider state here because it is never read back.
TEST(IniAtividades, SecoesOpcionaisSemDados) {
  TIniTeste t;
  TNFSe n;
  const std::string s = t.Gerar(n);
  // The name is searched with both brackets, so that a key or a longer section name containing it
  // can't count as a match.
  for (const char* secao : {"ComercioExterior", "LocacaoSubLocacao", "ConstrucaoCivil", "Evento", "Rodoviaria",
                            "InformacoesComplementares", "Transportadora", "CondicaoPagamento", "Quartos001",
                            "gItemPed01", "Parcelas01", "Genericos1", "Email1", "Despesas001"})
    EXPECT_EQ(s.find(std::string("[") + secao + "]"), std::string::npos) << secao;
  // GerarTodasSecoes writes the optional ones with every key, lists stay
  // without sections.
  const std::string todas = t.Gerar(n, true);
  // Header, ten keys and the empty last line make 12.
  EXPECT_EQ(LinhasDaSecao(todas, "ComercioExterior").size(), 12u);
  // Header, ten keys of the works, eight of the address and the empty last line make 20.
  EXPECT_EQ(LinhasDaSecao(todas, "ConstrucaoCivil").size(), 20u) << "the address too";
  // Header, six keys and the empty last line make 8; without a due date and without the flag, only
  // two of those keys are written.
  EXPECT_EQ(LinhasDaSecao(todas, "CondicaoPagamento").size(), 8u) << "the due-date keys too";
  EXPECT_EQ(todas.find("[Quartos001]"), std::string::npos);
}

// Each block starts from an empty note and sets as little as possible, to pin which single field
// is enough to open a section and which keys depend on further data.
TEST(IniAtividades, CondicoesDasSecoesEDasChaves) {
  TIniTeste t;
  {
    TNFSe n;
    n.ConstrucaoCivil.CodigoObra = "X";
    const Strs l = LinhasDaSecao(t.Gerar(n), "ConstrucaoCivil");
    // The full section has 20 lines; without the eight address keys 12 remain.
    EXPECT_EQ(l.size(), 12u) << "no address key";
    for (const std::string& x : l) EXPECT_NE(x.rfind("CEP=", 0), 0u);
  }
  {
    TNFSe n;
    // The works code is not required: nCei alone opens the section, again without address keys.
    n.ConstrucaoCivil.nCei = "C";
    EXPECT_EQ(LinhasDaSecao(t.Gerar(n), "ConstrucaoCivil").size(), 12u);
  }
  {
    TNFSe n;
    n.Servico.ComExterior.vServMoeda = 0.01;
    EXPECT_FALSE(LinhasDaSecao(t.Gerar(n), "ComercioExterior").empty());
  }
  {
    TNFSe n;
    // The smallest whole date above 0. The start date is still 0, so the end date alone opens the
    // section.
    n.Servico.Evento.dtFim = 1;
    EXPECT_FALSE(LinhasDaSecao(t.Gerar(n), "Evento").empty());
    // A space and a tab count as no data. LinhasDaSecao gives an empty list when the section is
    // absent, which is what the next line relies on.
    n.Transportadora.xCpfCnpjTrans = " \t";
    EXPECT_TRUE(LinhasDaSecao(t.Gerar(n), "Transportadora").empty()) << "blanks only";
    n.Servico.infoCompl.docRef = "r";
    EXPECT_FALSE(LinhasDaSecao(t.Gerar(n), "InformacoesComplementares").empty());
  }
  {
    // Two instalments and no due date: the count and the condition only;
    // reading it back gives today as the due date.
    TNFSe n;
    // Needed because this note, unlike those of the other blocks, is read back.
    ComUF(n);
    n.CondicaoPagamento.QtdParcela = 2;
    const std::string s = t.Gerar(n);
    // The condition was not set and is still written, as 1: ordinal 0 plus 1 in the fake's codes.
    EXPECT_EQ(LinhasDaSecao(s, "CondicaoPagamento"), (Strs{"[CondicaoPagamento]", "QtdParcela=2", "Condicao=1", ""}));
    TNFSe lida;
    t.Ler(s, lida);
    EXPECT_EQ(lida.CondicaoPagamento.DataVencimento, vero::rtl::Date());
    EXPECT_EQ(lida.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAVista) << "A_VISTA is no fake code";
  }
}

// The same data is written or left out according to tpXML alone: a note left at the default form
// gives no section, and txmlNFSe gives it.
TEST(IniAtividades, OrgaoGeradorSoNaFormaDaNFSe) {
  TIniTeste t;
  TNFSe n;
  ComUF(n);
  n.OrgaoGerador.UF = "PR";
  n.OrgaoGerador.CodigoMunicipio = "4106902";
  EXPECT_EQ(t.Gerar(n).find("[OrgaoGerador]"), std::string::npos);
  n.tpXML = TtpXML::txmlNFSe;
  const std::string s = t.Gerar(n);
  EXPECT_EQ(LinhasDaSecao(s, "OrgaoGerador"), (Strs{"[OrgaoGerador]", "CodigoMunicipio=4106902", "UF=PR", ""}));
  // After the RPS form's party sections.
  EXPECT_LT(s.find("[Prestador]"), s.find("[OrgaoGerador]"));
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.OrgaoGerador.UF, "PR");
  // CodigoMunicipio is still filled, so a blank UF is enough to drop the section.
  n.OrgaoGerador.UF = " ";
  EXPECT_EQ(t.Gerar(n).find("[OrgaoGerador]"), std::string::npos);
}

// With the third argument of Gerar set, optional sections and the first entry of each list are
// written even without data, as a header with comment lines. The NFSe form is chosen so that
// OrgaoGerador is among them.
TEST(IniAtividades, Documentacao) {
  TIniTeste t;
  TNFSe n;
  n.tpXML = TtpXML::txmlNFSe;
  const std::string s = t.Gerar(n, false, true);
  // The shared start of the comments. It is wrapped in std::string at each use because two C
  // strings can't be joined with +.
  const char* O = "; Seção Opcional que contem dados ";
  struct {
    const char* secao;
    Strs linhas;
  } casos[] = {
      {"ComercioExterior", {"[ComercioExterior]", std::string(O) + "do Comercio Exterior."}},
      {"LocacaoSubLocacao", {"[LocacaoSubLocacao]", std::string(O) + "da Locação SubLocação."}},
      {"ConstrucaoCivil", {"[ConstrucaoCivil]", std::string(O) + "da Construção Civil."}},
      {"Evento", {"[Evento]", std::string(O) + "do Evento."}},
      {"Rodoviaria", {"[Rodoviaria]", std::string(O) + "da Rodoviaria."}},
      {"InformacoesComplementares", {"[InformacoesComplementares]", std::string(O) + "de Informações Complementares."}},
      {"Transportadora", {"[Transportadora]", std::string(O) + "da Transportadora."}},
      {"OrgaoGerador", {"[OrgaoGerador]", std::string(O) + "do Orgão Gerador."}},
      {"CondicaoPagamento", {"[CondicaoPagamento]", std::string(O) + "da Condição de Pagamento."}},
      {"gItemPed01", {"[gItemPed01]", "; O Indice varia de 01 até 99, deve ser informado com 2 digito(s)."}},
      {"Quartos001",
       {"[Quartos001]", "; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).",
        std::string(O) + "dos Quartos - Provedor iiBrasil"}},
      {"Despesas001",
       {"[Despesas001]", "; O Indice varia de 001 até 999, deve ser informado com 3 digito(s).",
        std::string(O) + "das Despesas - Provedor Infisc (layout próprio)"}},
      {"Genericos1",
       {"[Genericos1]", "; O Indice varia de 1 até 9, deve ser informado com 1 digito(s).",
        std::string(O) + "dos Genericos - Provedor IPM (layout próprio)"}},
      {"Email1", {"[Email1]", "; O Indice varia de 1 até 9, deve ser informado com 1 digito(s)."}},
      {"Parcelas01", {"[Parcelas01]", "; O Indice varia de 01 até 99, deve ser informado com 2 digito(s)."}},
  };
  // The comparison is exact, so it also shows that no key follows the comments when there is no
  // data.
  for (const auto& c : casos) EXPECT_EQ(LinhasDaSecao(s, c.secao), c.linhas) << c.secao;
  // A list with entries: the comments, then the first entry's keys.
  Preencher(n);
  // For a filled list, q[0] is the header, q[1] the index range, q[2] the description and q[3] the
  // first key.
  const Strs q = LinhasDaSecao(t.Gerar(n, false, true), "Quartos001");
  ASSERT_GE(q.size(), 4u);
  EXPECT_EQ(q[3], "CodigoInternoQuarto=101");
  // The documentation comments are no keys to the reader.
  TNFSe lida;
  t.Ler(t.Gerar(n, false, true), lida);
  EXPECT_EQ(lida.Quartos().Count(), 1);
  // The reference takes the same route without the comments: write n plainly, read it, write it
  // again. Equal results mean the comments changed nothing that the reader keeps.
  EXPECT_EQ(t.Gerar(lida), [&] {
    TNFSe sem;
    t.Ler(t.Gerar(n), sem);
    return t.Gerar(sem);
  }());
}

// One digit is the minimum width of the index, not a limit: the tenth entry becomes Genericos10,
// and the reader carries on past 9 to find it.
TEST(IniAtividades, GenericosDezSecoes) {
  TIniTeste t;
  TNFSe n;
  ComUF(n);
  for (int i = 1; i <= 10; ++i) {
    auto* g = n.Genericos().New();
    g->Titulo = "T" + std::to_string(i);
    g->Descricao = "D" + std::to_string(i);
  }
  const std::string s = t.Gerar(n);
  EXPECT_EQ(LinhasDaSecao(s, "Genericos10"), (Strs{"[Genericos10]", "Titulo=T10", "Descricao=D10", ""}));
  TNFSe lida;
  t.Ler(s, lida);
  ASSERT_EQ(lida.Genericos().Count(), 10);
  EXPECT_EQ(lida.Genericos()[9]->Descricao, "D10");
  // Read while the next section is present: a gap ends the list, and a
  // section of comments only is absent.
  TNFSe outra;
  t.Ler("[Genericos1]\r\nTitulo=a\r\n[Genericos2]\r\n; nada\r\n[Genericos3]\r\nTitulo=c\r\n[Prestador]\r\nUF=SP\r\n",
        outra);
  EXPECT_EQ(outra.Genericos().Count(), 1);
}

// Each list is ended by one key of its own: CodigoInternoQuarto for rooms, vDesp for expenses and
// Parcela for instalments. In the second case Despesas002 has only xDesp, so its missing vDesp
// ends the list after one expense. In the third, Parcelas02 ends the list, so Parcelas03 is not
// reached and the count is 1.
TEST(IniAtividades, FimDasListas) {
  TIniTeste t;
  struct {
    const char* texto;
    int quartos, despesas, parcelas;
  } casos[] = {
      // Missing, empty or exactly FIM ends rooms and expenses.
      {"[Quartos001]\r\nCodigoInternoQuarto=\r\n[Despesas001]\r\nvDesp=FIM\r\n", 0, 0, 0},
      {"[Quartos001]\r\nCodigoInternoQuarto=fim\r\n[Despesas001]\r\nvDesp=1\r\n[Despesas002]\r\nxDesp=x\r\n", 1, 1, 0},
      // An instalment with an empty Parcela is read; FIM or a missing key ends.
      {"[Parcelas01]\r\nParcela=\r\n[Parcelas02]\r\nParcela=FIM\r\n[Parcelas03]\r\nParcela=3\r\n", 0, 0, 1},
      // Numbering from 1: a list starting at 2 is not read.
      {"[Quartos002]\r\nCodigoInternoQuarto=5\r\n[Parcelas02]\r\nParcela=2\r\n", 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    TNFSe n;
    // The provider section is added to each text because the reader needs a state to work with.
    t.Ler(std::string(c.texto) + "[Prestador]\r\nUF=SP\r\n", n);
    EXPECT_EQ(n.Quartos().Count(), c.quartos);
    EXPECT_EQ(n.Despesa().Count(), c.despesas);
    EXPECT_EQ(n.CondicaoPagamento.Parcelas.Count(), c.parcelas);
  }
  TNFSe n;
  // The other keys of an instalment are still read when its Parcela is empty, here Valor; the due
  // date has no key at all and takes its default.
  t.Ler("[Parcelas01]\r\nParcela=\r\nValor=2,5\r\n[Prestador]\r\nUF=SP\r\n", n);
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas[0]->Parcela, "");
  EXPECT_EQ(n.CondicaoPagamento.Parcelas[0]->DataVencimento, vero::rtl::Date()) << "regional date, default today";
  EXPECT_EQ(n.CondicaoPagamento.Parcelas[0]->Valor, 2.5);
  // "fim" is a room code of 0.
  TNFSe m;
  // The end mark is matched with its case, so "fim" is taken as a value. As an integer it can't be
  // read and gives 0, without an error.
  t.Ler("[Quartos001]\r\nCodigoInternoQuarto=fim\r\n[Prestador]\r\nUF=SP\r\n", m);
  ASSERT_EQ(m.Quartos().Count(), 1);
  EXPECT_EQ(m.Quartos()[0]->CodigoInternoQuarto, 0);
}

// Reading adds to the lists and does not empty them first, so a note that is reused must have its
// lists cleared by the caller. Two reads of the same text turn one room into two and two
// instalments into four.
TEST(IniAtividades, LeituraAcrescentaAsListas) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  const std::string s = t.Gerar(n);
  TNFSe lida;
  t.Ler(s, lida);
  t.Ler(s, lida);
  EXPECT_EQ(lida.Quartos().Count(), 2);
  EXPECT_EQ(lida.Despesa().Count(), 2);
  EXPECT_EQ(lida.Genericos().Count(), 2);
  EXPECT_EQ(lida.CondicaoPagamento.Parcelas.Count(), 4);
}

TEST(IniAtividades, FormatosRegionais) {
  TIniTeste t;
  TNFSe n;
  // One text mixes accepted and unaccepted forms: a decimal point, an ISO date, a day/month/year
  // date and a word in place of a date.
  t.Ler("[ComercioExterior]\r\nvServMoeda=12.5\r\ndmdPrestacao=\r\n[Evento]\r\ndtIni=2026-07-01\r\ndtFim=02/07/2026\r\n"
        "[Despesas001]\r\nvDesp=3\r\ndDesp=hoje\r\n[Prestador]\r\nUF=SP\r\n",
        n);
  EXPECT_EQ(n.Servico.ComExterior.vServMoeda, 12.5) << "both separators read";
  EXPECT_EQ(n.Servico.Evento.dtIni, 0) << "not a regional date";
  EXPECT_EQ(n.Servico.Evento.dtFim, EncodeDate(2026, 7, 2));
  ASSERT_EQ(n.Despesa().Count(), 1);
  // The unreadable date leaves 0 and doesn't fall back to today; the expense itself is kept
  // because its vDesp is filled.
  EXPECT_EQ(n.Despesa()[0]->dDesp, 0);
  TNFSe m;
  t.Ler("[ComercioExterior]\r\nvServMoeda=abc\r\n[Prestador]\r\nUF=SP\r\n", m);
  EXPECT_EQ(m.Servico.ComExterior.vServMoeda, 0) << "regional decimal: unreadable gives 0";
  // The daily rate of a room is read strictly: text that is no number raises an error, where
  // vServMoeda just above quietly gives 0. ErroDe returns the message, so the exact wording is
  // part of the expectation.
  EXPECT_EQ(ErroDe([&] { LerIniNFSe("[Quartos001]\r\nCodigoInternoQuarto=1\r\nValorDiaria=x\r\n", m, t.Provedor); }),
            "\"x\" is an invalid float");
}

// Checks two texts: the plain one, and one with every optional section and the documentation,
// which adds keys without values and comment lines.
TEST(IniAtividades, ParserNpmLeAsMesmasSecoesEChaves) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  ConfereComNpm(t.Gerar(n));
  ConfereComNpm(t.Gerar(n, true, true));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
