// Activity groups of the national DPS and the sections of particular
// providers.

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"

namespace vero::documents::nfse {

namespace {

using P = IVozuNFSeXProvider;
using N = TNFSe;
using S = TDadosServico;
using En = TEndereco;
// Short name for the group view handed to the per-key conditions below. It carries two pointers:
// Grupo, the record being written, and Contexto, whose GerarTodasSecoes can force keys out even
// when the record is empty.
template <typename G>
using V = TGrupoIni<G>;

// ---- ComercioExterior ----

using Cx = TComExterior;
// Each row pairs a key with a chain of member pointers from the note down to the value, here
// through Servico and ComExterior. The writer and the reader share this table, so renaming a key
// changes what is written and also what is found in existing INI text.
constexpr TCampoIniNFSe<N> kComercioExterior[] = {
    IniCodigo<&mdPrestacaoToStr, &StrTomdPrestacao, &N::Servico, &S::ComExterior, &Cx::mdPrestacao>("mdPrestacao"),
    IniCodigo<&vincPrestToStr, &StrTovincPrest, &N::Servico, &S::ComExterior, &Cx::vincPrest>("vincPrest"),
    IniInteiro<&N::Servico, &S::ComExterior, &Cx::tpMoeda>("tpMoeda"),
    IniDecimalRegional<&N::Servico, &S::ComExterior, &Cx::vServMoeda>("vServMoeda"),
    IniCodigo<&mecAFComexPToStr, &StrTomecAFComexP, &N::Servico, &S::ComExterior, &Cx::mecAFComexP>("mecAFComexP"),
    IniCodigo<&mecAFComexTToStr, &StrTomecAFComexT, &N::Servico, &S::ComExterior, &Cx::mecAFComexT>("mecAFComexT"),
    IniCodigo<&MovTempBensToStr, &StrToMovTempBens, &N::Servico, &S::ComExterior, &Cx::movTempBens>("movTempBens"),
    IniTexto<&N::Servico, &S::ComExterior, &Cx::nDI>("nDI"),
    IniTexto<&N::Servico, &S::ComExterior, &Cx::nRE>("nRE"),
    IniInteiro<&N::Servico, &S::ComExterior, &Cx::mdic>("mdic"),
};
// Binds name, table, documentation text and content test into the one object GerarComercioExterior
// passes on. The reader takes the table alone and never sees the test.
constexpr TSecaoIni<N> sComercioExterior{"ComercioExterior", kComercioExterior, "do Comercio Exterior.",
                                     [](const N& n) {
                                       // A currency code or an amount is enough: tpMoeda 0 with
                                       // vServMoeda 150.00 passes. The code fields and the nDI,
                                       // nRE and mdic values do not count by themselves.
                                       return n.Servico.ComExterior.tpMoeda != 0 ||
                                              n.Servico.ComExterior.vServMoeda > 0;
                                     }};

// ---- LocacaoSubLocacao (not read) ----

using Lo = TLocacao;
// The paths start at the note, not at the Locacao group, which lets the section go through the
// same GerarSecao call as the others with Nota() as its argument.
constexpr TCampoIniNFSe<N> kLocacaoSubLocacao[] = {
    IniCodigo<&categToStr, &StrTocateg, &N::Servico, &S::Locacao, &Lo::categ>("categ"),
    IniCodigo<&objetoToStr, &StrToobjeto, &N::Servico, &S::Locacao, &Lo::objeto>("objeto"),
    IniTexto<&N::Servico, &S::Locacao, &Lo::extensao>("extensao"),
    IniInteiro<&N::Servico, &S::Locacao, &Lo::nPostes>("nPostes"),
};
// The extension text or a positive nPostes fills the group. categ and objeto take no part in the
// test, so setting just those two does not make it pass.
constexpr TSecaoIni<N> sLocacaoSubLocacao{
    "LocacaoSubLocacao", kLocacaoSubLocacao, "da Locação SubLocação.",
    [](const N& n) { return !n.Servico.Locacao.extensao.empty() || n.Servico.Locacao.nPostes > 0; }};

// ---- ConstrucaoCivil ----

using Cc = TDadosConstrucaoCivil;
// The address keys only with a street or a CEP (or every section).
bool ComEnderecoDaObra(const V<N>& v) {
  // The inner Endereco is the street text of the address record, written under the key Logradouro.
  // It is not a nested address.
  const TEndereco& e = v.Grupo->ConstrucaoCivil.Endereco;
  // One answer serves the eight address keys, so they come or stay out together. With CEP
  // "01001000" and no street the block is written, blank keys included; with just Numero filled it
  // is not, unless GerarTodasSecoes is on.
  return !e.Endereco.empty() || !e.CEP.empty() || v.Contexto->GerarTodasSecoes;
}
// TipoIdentificacaoObra is write-only, so a note read back from INI does not get it from this
// section. A new address row needs ComEnderecoDaObra as its last argument, or it would appear
// without the rest of the block.
constexpr TCampoIniNFSe<N> kConstrucaoCivil[] = {
    IniInteiro<&N::ConstrucaoCivil, &Cc::TipoIdentificacaoObra>("TipoIdentificacaoObra", miSoEscrita),
    IniTexto<&N::ConstrucaoCivil, &Cc::CodigoObra>("CodigoObra"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Art>("Art"),
    IniTexto<&N::ConstrucaoCivil, &Cc::nCei>("nCei"),
    IniTexto<&N::ConstrucaoCivil, &Cc::nProj>("nProj"),
    IniTexto<&N::ConstrucaoCivil, &Cc::nMatri>("nMatri"),
    IniTexto<&N::ConstrucaoCivil, &Cc::nNumeroEncapsulamento>("nNumeroEncapsulamento"),
    IniTexto<&N::ConstrucaoCivil, &Cc::inscImobFisc>("inscImobFisc"),
    IniInteiro<&N::ConstrucaoCivil, &Cc::Cib>("Cib"),
    IniInteiro<&N::ConstrucaoCivil, &Cc::ObrasOpcao>("ObrasOpcao"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::CEP>("CEP", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::xMunicipio>("xMunicipio", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::CodigoMunicipio>("CodigoMunicipio", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::UF>("UF", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Endereco>("Logradouro", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Numero>("Numero", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Complemento>("Complemento", 0, {}, ComEnderecoDaObra),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Bairro>("Bairro", 0, {}, ComEnderecoDaObra),
};
// This test is about the section as a whole, while ComEnderecoDaObra is about single keys inside
// it. A note with CodigoObra filled and no address passes here and still leaves the address keys
// out.
constexpr TSecaoIni<N> sConstrucaoCivil{"ConstrucaoCivil", kConstrucaoCivil, "da Construção Civil.", [](const N& n) {
                                      const Cc& c = n.ConstrucaoCivil;
                                      // Three values decide: the work code, nCei or the CEP of the
                                      // address. Art, nProj, nMatri and the remaining fields are
                                      // written along with them but do not open the section.
                                      return !c.CodigoObra.empty() || !c.nCei.empty() || !c.Endereco.CEP.empty();
                                    }};

// ---- Evento ----

using Ev = TEvento;
// The address rows go one level deeper, through Ev::Endereco, and carry no condition of their own,
// unlike those of ConstrucaoCivil. They depend on the section test alone.
constexpr TCampoIniNFSe<N> kEvento[] = {
    IniTexto<&N::Servico, &S::Evento, &Ev::xNome>("xNome"),
    IniDataRegional<&N::Servico, &S::Evento, &Ev::dtIni>("dtIni"),
    IniDataRegional<&N::Servico, &S::Evento, &Ev::dtFim>("dtFim"),
    IniTexto<&N::Servico, &S::Evento, &Ev::idAtvEvt>("idAtvEvt"),
    IniInteiro<&N::Servico, &S::Evento, &Ev::AtividadeEventoOpcao>("AtividadeEventoOpcao"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::CEP>("CEP"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::UF>("UF"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Servico, &S::Evento, &Ev::Endereco, &En::Bairro>("Bairro"),
};
// Like the other section tests, this lambda captures nothing, which lets it be stored in a
// constexpr object. Whatever it needs must be reachable from the note.
constexpr TSecaoIni<N> sEvento{"Evento", kEvento, "do Evento.", [](const N& n) {
                             const Ev& e = n.Servico.Evento;
                             // A date is a number here and 0 means not filled. A name, a start or
                             // an end is enough; an event with just idAtvEvt or an address does
                             // not pass.
                             return !e.xNome.empty() || e.dtIni > 0 || e.dtFim > 0;
                           }};

// ---- Rodoviaria (not read) ----

using Ro = TExplRod;
// Two rows, categVeic and rodagem, go through a pair of conversion functions, so the text in the
// INI is their code and not the enum's ordinal. The two functions of a pair must stay inverse to
// each other.
constexpr TCampoIniNFSe<N> kRodoviaria[] = {
    IniCodigo<&categVeicToStr, &StrTocategVeic, &N::Servico, &S::ExplRod, &Ro::categVeic>("categVeic"),
    IniInteiro<&N::Servico, &S::ExplRod, &Ro::nEixos>("nEixos"),
    IniCodigo<&rodagemToStr, &StrTorodagem, &N::Servico, &S::ExplRod, &Ro::rodagem>("rodagem"),
    IniTexto<&N::Servico, &S::ExplRod, &Ro::placa>("placa"),
    IniTexto<&N::Servico, &S::ExplRod, &Ro::sentido>("sentido"),
    IniTexto<&N::Servico, &S::ExplRod, &Ro::codAcessoPed>("codAcessoPed"),
    IniTexto<&N::Servico, &S::ExplRod, &Ro::codContrato>("codContrato"),
};
// The plate alone decides. Axle count, direction, access code and contract number are written with
// it but cannot bring the section in.
constexpr TSecaoIni<N> sRodoviaria{"Rodoviaria", kRodoviaria, "da Rodoviaria.",
                               [](const N& n) { return !n.Servico.ExplRod.placa.empty(); }};

// ---- InformacoesComplementares, gItemPed (not read) ----

using Ic = TinfoCompl;
// The gItemPed list belongs to the same infoCompl record but has no row here, because a list needs
// one numbered section per item. GerarGItemPed writes it.
constexpr TCampoIniNFSe<N> kInformacoesComplementares[] = {
    IniTexto<&N::Servico, &S::infoCompl, &Ic::idDocTec>("idDocTec"),
    IniTexto<&N::Servico, &S::infoCompl, &Ic::docRef>("docRef"),
    IniTexto<&N::Servico, &S::infoCompl, &Ic::xInfComp>("xInfComp"),
};
// Items in gItemPed do not influence this test. A note with order items and none of the three
// texts fails it, while GerarGItemPed is still handed the list.
constexpr TSecaoIni<N> sInformacoesComplementares{
    "InformacoesComplementares", kInformacoesComplementares, "de Informações Complementares.", [](const N& n) {
      const Ic& i = n.Servico.infoCompl;
      return !i.idDocTec.empty() || !i.docRef.empty() || !i.xInfComp.empty();
    }};

// The path starts at the list item, not at the note, so the same one-row table serves each
// numbered section.
constexpr TCampoIniNFSe<TgItemPedCollectionItem> kGItemPed[] = {
    IniTexto<&TgItemPedCollectionItem::xItemPed>("xItemPed"),
};

// ---- Quartos, Despesas, Genericos, Email ----

using Qu = TQuartoCollectionItem;
// CodigoInternoQuarto is also the key LerQuartos passes to FimDaLista to detect the end of the
// list. Rename it in both places, or reading would look for a key that is no longer written.
constexpr TCampoIniNFSe<Qu> kQuartos[] = {
    IniInteiro<&Qu::CodigoInternoQuarto>("CodigoInternoQuarto"),
    IniInteiro<&Qu::QtdHospedes>("QtdHospedes"),
    IniDataHoraRegional<&Qu::CheckIn>("CheckIn"),
    IniInteiro<&Qu::QtdDiarias>("QtdDiarias"),
    IniDecimal<&Qu::ValorDiaria>("ValorDiaria"),
};

using De = TDespesaCollectionItem;
// vDesp plays the same double part here: a value of the item, and the key LerDespesas probes to
// find where the list ends.
constexpr TCampoIniNFSe<De> kDespesas[] = {
    IniTexto<&De::nItemDesp>("nItemDesp"),
    IniTexto<&De::xDesp>("xDesp"),
    IniDataHoraRegional<&De::dDesp>("dDesp"),
    IniDecimal<&De::vDesp>("vDesp"),
};

using Ge = TGenericosCollectionItem;
// Neither key marks the end of the list. LerGenericos goes by the section's existence, so an item
// with both texts blank does not cut the list short.
constexpr TCampoIniNFSe<Ge> kGenericos[] = {
    IniTexto<&Ge::Titulo>("Titulo"),
    IniTexto<&Ge::Descricao>("Descricao"),
};

constexpr TCampoIniNFSe<TemailCollectionItem> kEmail[] = {
    IniTexto<&TemailCollectionItem::emailCC>("emailCC"),
};

// ---- Transportadora, OrgaoGerador ----

using Tr = TDadosTransportadora;
// vTipoFreteTrans is the one coded field and is converted with TipoFreteToStr and StrToTipoFrete.
// The tax number, state registration and plate are texts, which keeps leading zeros; cMunTrans is
// a number.
constexpr TCampoIniNFSe<N> kTransportadora[] = {
    IniTexto<&N::Transportadora, &Tr::xNomeTrans>("xNomeTrans"),
    IniTexto<&N::Transportadora, &Tr::xCpfCnpjTrans>("xCpfCnpjTrans"),
    IniTexto<&N::Transportadora, &Tr::xInscEstTrans>("xInscEstTrans"),
    IniTexto<&N::Transportadora, &Tr::xPlacaTrans>("xPlacaTrans"),
    IniTexto<&N::Transportadora, &Tr::xEndTrans>("xEndTrans"),
    IniInteiro<&N::Transportadora, &Tr::cMunTrans>("cMunTrans"),
    IniTexto<&N::Transportadora, &Tr::xMunTrans>("xMunTrans"),
    IniTexto<&N::Transportadora, &Tr::xUFTrans>("xUFTrans"),
    IniTexto<&N::Transportadora, &Tr::xPaisTrans>("xPaisTrans"),
    IniCodigo<&TipoFreteToStr, &StrToTipoFrete, &N::Transportadora, &Tr::vTipoFreteTrans>("vTipoFreteTrans"),
};
// The carrier's CPF or CNPJ decides. A carrier with just a name or a plate does not pass the test.
constexpr TSecaoIni<N> sTransportadora{"Transportadora", kTransportadora, "da Transportadora.",
                                   [](const N& n) { return TemConteudo(n.Transportadora.xCpfCnpjTrans); }};

using Og = TIdentificacaoOrgaoGerador;
constexpr TCampoIniNFSe<N> kOrgaoGerador[] = {
    IniTexto<&N::OrgaoGerador, &Og::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::OrgaoGerador, &Og::UF>("UF"),
};
// The test looks at UF and ignores CodigoMunicipio, so the municipality code on its own does not
// open the section.
constexpr TSecaoIni<N> sOrgaoGerador{"OrgaoGerador", kOrgaoGerador, "do Orgão Gerador.",
                                 [](const N& n) { return TemConteudo(n.OrgaoGerador.UF); }};

// ---- CondicaoPagamento, Parcelas ----

using Cp = TCondicaoPagamento;
bool ComVencimento(const V<N>& v) {
  // A due date of 0 means none was set. GerarTodasSecoes lifts the condition, so the dependent
  // keys then appear even without a date.
  return v.Grupo->CondicaoPagamento.DataVencimento > 0 || v.Contexto->GerarTodasSecoes;
}
// Takes a finished row by value, sets its condition and returns the copy. Name, path and mode are
// kept, as with DataCriacao, which stays write-only. Being constexpr, it can be used inside the
// table's initializer.
constexpr TCampoIniNFSe<N> SoComVencimento(TCampoIniNFSe<N> c) {
  c.Ini.Quando = ComVencimento;
  return c;
}
// QtdParcela and Condicao carry no condition, while the four wrapped rows wait for a due date.
// Condicao is converted by methods of the provider rather than by free functions, so its text can
// differ from one provider to another.
constexpr TCampoIniNFSe<N> kCondicaoPagamento[] = {
    IniInteiro<&N::CondicaoPagamento, &Cp::QtdParcela>("QtdParcela"),
    IniProvedor<&P::CondicaoPagamentoToStr, &P::StrToCondicaoPagamento, &N::CondicaoPagamento, &Cp::Condicao>(
        "Condicao", "A_VISTA"),
    SoComVencimento(IniDataRegionalOuHoje<&N::CondicaoPagamento, &Cp::DataVencimento>("DataVencimento")),
    SoComVencimento(IniTexto<&N::CondicaoPagamento, &Cp::InstrucaoPagamento>("InstrucaoPagamento")),
    SoComVencimento(IniInteiro<&N::CondicaoPagamento, &Cp::CodigoVencimento>("CodigoVencimento")),
    SoComVencimento(IniDataOuHoje<&N::CondicaoPagamento, &Cp::DataCriacao>("DataCriacao", miSoEscrita)),
};
// The number of instalments opens the section. With QtdParcela 3 and DataVencimento 0 the test
// passes, yet ComVencimento keeps the four wrapped keys out, leaving QtdParcela and Condicao.
constexpr TSecaoIni<N> sCondicaoPagamento{"CondicaoPagamento", kCondicaoPagamento, "da Condição de Pagamento.",
                                      [](const N& n) { return n.CondicaoPagamento.QtdParcela > 0; }};

using Pa = TParcelasCollectionItem;
// Condicao uses the same provider conversions as the CondicaoPagamento section, so both spell a
// condition alike. Parcela is the key LerParcelas probes for the end of the list.
constexpr TCampoIniNFSe<Pa> kParcelas[] = {
    IniTexto<&Pa::Parcela>("Parcela"),
    IniDataRegionalOuHoje<&Pa::DataVencimento>("DataVencimento"),
    IniDecimal<&Pa::Valor>("Valor"),
    IniProvedor<&P::CondicaoPagamentoToStr, &P::StrToCondicaoPagamento, &Pa::Condicao>("Condicao"),
};

}  // namespace

// ---- writer ----

void TNFSeIniWriter::GerarLocacaoSubLocacao() { GerarSecao(sLocacaoSubLocacao, Nota()); }
// These one-line routines hold no condition of their own: whether the note has enough content is
// asked by the test inside the section object. Change the rule there, not here.
void TNFSeIniWriter::GerarRodoviaria() { GerarSecao(sRodoviaria, Nota()); }
void TNFSeIniWriter::GerarComercioExterior() { GerarSecao(sComercioExterior, Nota()); }
void TNFSeIniWriter::GerarConstrucaoCivil() { GerarSecao(sConstrucaoCivil, Nota()); }
void TNFSeIniWriter::GerarEvento() { GerarSecao(sEvento, Nota()); }
void TNFSeIniWriter::GerarInformacoesComplementares() { GerarSecao(sInformacoesComplementares, Nota()); }

void TNFSeIniWriter::GerarGItemPed() {
  // The limit follows from the width in the next call: two digits reach 99. If one changes, the
  // other must too.
  DocumentarIndice("gItemPed", 99);
  GerarSecoesNumeradas<TgItemPedCollectionItem>("gItemPed", 2, Nota().Servico.infoCompl.gItemPed, kGItemPed);
}

void TNFSeIniWriter::GerarQuartos() {
  DocumentarIndice("Quartos", 999);
  // The literal name has to match what prefix and width produce for the first item: "Quartos" with
  // 3 digits gives Quartos001.
  DocumentarSecao("Quartos001", "dos Quartos - Provedor iiBrasil");
  GerarSecoesNumeradas<Qu>("Quartos", 3, Nota().Quartos(), kQuartos);
}

void TNFSeIniWriter::GerarDespesas() {
  DocumentarIndice("Despesas", 999);
  // Documents the first numbered section by name, independently of how many expenses the note has.
  // The zeros must agree with the width 3 used below.
  DocumentarSecao("Despesas001", "das Despesas - Provedor Infisc (layout próprio)");
  GerarSecoesNumeradas<De>("Despesas", 3, Nota().Despesa(), kDespesas);
}

void TNFSeIniWriter::GerarGenericos() {
  DocumentarIndice("Genericos", 9);
  // Width 1 means no padding, hence Genericos1, and a documented range that ends at 9.
  DocumentarSecao("Genericos1", "dos Genericos - Provedor IPM (layout próprio)");
  GerarSecoesNumeradas<Ge>("Genericos", 1, Nota().Genericos(), kGenericos);
}

void TNFSeIniWriter::GerarEmail() {
  DocumentarIndice("Email", 9);
  GerarSecoesNumeradas<TemailCollectionItem>("Email", 1, Nota().email(), kEmail);
}

void TNFSeIniWriter::GerarTransportadora() { GerarSecao(sTransportadora, Nota()); }
void TNFSeIniWriter::GerarOrgaoGerador() { GerarSecao(sOrgaoGerador, Nota()); }
void TNFSeIniWriter::GerarCondicaoPagamento() { GerarSecao(sCondicaoPagamento, Nota()); }

// The instalments live inside CondicaoPagamento but are written by their own call. The test on
// QtdParcela does not guard them; what counts is the content of the list.
void TNFSeIniWriter::GerarParcelas() {
  DocumentarIndice("Parcelas", 99);
  GerarSecoesNumeradas<Pa>("Parcelas", 2, Nota().CondicaoPagamento.Parcelas, kParcelas);
}

// ---- reader ----

void TNFSeIniReader::LerTransportadora() { LerSecao<N>("Transportadora", Nota(), kTransportadora); }
// Hands over the writer's table, so a row added there is read back without touching this routine,
// unless its mode is write-only.
void TNFSeIniReader::LerConstrucaoCivil() { LerSecao<N>("ConstrucaoCivil", Nota(), kConstrucaoCivil); }

void TNFSeIniReader::LerDespesas() {
  // The lambda gets the name of the next numbered section and answers whether the list is over. It
  // must come out true at some point, since the note gives no item count.
  LerSecoesNumeradas<De>("Despesas", 3, Nota().Despesa(), kDespesas,
                         [&](const std::string& s) { return FimDaLista(s, "vDesp", true); });
}

void TNFSeIniReader::LerGenericos() {
  // The first missing section ends the list, so numbers must run without gaps: with Genericos1,
  // Genericos2 and Genericos4 present, the fourth is not reached.
  LerSecoesNumeradas<Ge>("Genericos", 1, Nota().Genericos(), kGenericos,
                         [&](const std::string& s) { return !Ini().SectionExists(s); });
}

void TNFSeIniReader::LerQuartos() {
  // Prefix and width must equal those in GerarQuartos. With width 2 the reader would look for
  // Quartos01 and miss the Quartos001 that was written.
  LerSecoesNumeradas<Qu>("Quartos", 3, Nota().Quartos(), kQuartos,
                         [&](const std::string& s) { return FimDaLista(s, "CodigoInternoQuarto", true); });
}

void TNFSeIniReader::LerCondicaoPagamento() { LerSecao<N>("CondicaoPagamento", Nota(), kCondicaoPagamento); }
void TNFSeIniReader::LerOrgaoGerador() { LerSecao<N>("OrgaoGerador", Nota(), kOrgaoGerador); }

void TNFSeIniReader::LerParcelas() {
  // The last argument to FimDaLista is false here, while Despesas and Quartos pass true. Keep the
  // difference when copying one of these routines.
  LerSecoesNumeradas<Pa>("Parcelas", 2, Nota().CondicaoPagamento.Parcelas, kParcelas,
                         [&](const std::string& s) { return FimDaLista(s, "Parcela", false); });
}

void TNFSeIniReader::LerComercioExterior() { LerSecao<N>("ComercioExterior", Nota(), kComercioExterior); }
void TNFSeIniReader::LerEvento() { LerSecao<N>("Evento", Nota(), kEvento); }

}  // namespace vero::documents::nfse
