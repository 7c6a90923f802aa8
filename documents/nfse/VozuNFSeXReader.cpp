/*
 * Turns the text of a municipal service note into consistent fields: it recognises an NFS-e,
 * normalises service codes and rates, extracts service items from the free description and finds
 * the public link. A description is first cut down to its list block, then read as JSON or as
 * bracketed fields; both paths append to the note, look the code up in the service table and
 * finish by deriving missing amounts. The note pointer must be set before items or the link are
 * read, and the note's own service code too, since items without a code borrow it. Two settings
 * are written back to the provider's shared general record, so they outlive the reader's call.
 */
#include "documents/nfse/VozuNFSeXReader.h"

#include <algorithm>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using vero::foundation::OnlyNumber;

// Pads on the left only; text already at or over the width comes back whole, so callers that slice
// it by position must allow for that.
std::string Zeros(std::string texto, size_t largura) {
  if (texto.size() < largura) texto.insert(0, largura - texto.size(), '0');
  return texto;
}

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// "infnfse" or "identificacaonfse" right before some '>', ASCII case
// aside; walks the '>' alone, far fewer than the letters.
// With ABarra, the same names closed: "/infnfse" or "/identificacaonfse".
bool TemNomeDeNFSe(std::string_view texto, bool ABarra = false) {
  // The second argument must already be lower case, because only the text's letters are folded.
  // The length check keeps the substr start from wrapping below zero.
  const auto termina = [&texto](size_t fim, std::string_view minusculas) {
    if (fim < minusculas.size()) return false;
    const std::string_view antes = texto.substr(fim - minusculas.size(), minusculas.size());
    return std::equal(antes.rbegin(), antes.rend(), minusculas.rbegin(), [](char a, char b) {
      return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
  };
  const std::string_view inf = ABarra ? "/infnfse" : "infnfse";
  const std::string_view identificacao = ABarra ? "/identificacaonfse" : "identificacaonfse";
  // The shared ending "nfse" is tested first, so most tags are rejected after one short
  // comparison.
  for (size_t p = texto.find('>'); p != std::string_view::npos; p = texto.find('>', p + 1))
    if (termina(p, "nfse") && (termina(p, inf) || termina(p, identificacao))) return true;
  return false;
}

// The list block: from the first "[" or "{" to the character that closes
// it (only that pair counted); the whole text when it never closes.
std::string BlocoDaLista(const std::string& d) {
  // For "x [a{b}] y" the result is "[a{b}]": the first opener is "[", so the braces inside do not
  // affect the level.
  const size_t inicio = d.find_first_of("[{");
  if (inicio == std::string::npos) return d;
  const char abre = d[inicio];
  const char fecha = abre == '[' ? ']' : '}';
  int nivel = 0;
  for (size_t i = inicio; i < d.size(); ++i) {
    if (d[i] == abre) ++nivel;
    else if (d[i] == fecha && --nivel == 0) return d.substr(inicio, i - inicio + 1);
  }
  return d;
}

// Reads the fields of the bracket form in order from a moving position.
class TLeitorChaves {
 public:
  explicit TLeitorChaves(std::string texto) : t_(std::move(texto)) {}

  // Returns the text between the name plus one separator character and the next "]":
  // "[Descricao=Abc]" gives "Abc". The position only moves forward, so fields must be asked for in
  // the order they are written. A name not found leaves the position alone, while a value with no
  // closing "]" ends all further reading.
  std::string Campo(std::string_view nome) {
    if (fim_) return "";
    const size_t p = t_.find(nome, pos_);
    if (p == std::string::npos) return "";
    const size_t inicio = p + nome.size() + 1;
    const size_t fecha = inicio <= t_.size() ? t_.find(']', inicio) : std::string::npos;
    if (fecha == std::string::npos) {
      fim_ = true;
      return "";
    }
    pos_ = fecha;
    return t_.substr(inicio, fecha - inicio);
  }

  double Numero(std::string_view nome) {
    // The decimal point becomes a comma before conversion, so "1.5" is parsed as "1,5"; an absent
    // field yields 0.
    const std::string v = vero::rtl::StringReplace(Campo(nome), ".", ",", vero::rtl::rfReplaceAll);
    return vero::foundation::TextoParaFloatDef(v, 0);
  }

 private:
  std::string t_;
  size_t pos_ = 0;
  bool fim_ = false;
};

// Zero means "not given" here, and the order matters because each amount feeds the next. With
// quantity 2, unit value 50 and rate 5, the total becomes 100, the base 100 and the ISS 5.
void Derivar(TItemServicoCollectionItem& item) {
  if (item.ValorTotal == 0) item.ValorTotal = item.ValorUnitario * item.Quantidade;
  if (item.BaseCalculo == 0) item.BaseCalculo = item.ValorTotal;
  item.ValorBCINSS = item.BaseCalculo;
  if (item.ValorISS == 0) item.ValorISS = item.BaseCalculo * item.Aliquota / 100;
}

}  // namespace

TNFSeRClass::TNFSeRClass(IVozuNFSeXProvider& AProvider) : Provider(AProvider) {}

TNFSeRClass::~TNFSeRClass() = default;

bool TNFSeRClass::LerXml() {
  // ClassName is virtual, so the message names the derived reader that lacks its own LerXml.
  throw EVozuDFeException(std::string(ClassName()) + ".LerXml, não implementado");
}

void TNFSeRClass::Configuracao() {
  TConfigGeral& geral = Provider.GetConfigGeral();
  QuebradeLinha = geral.QuebradeLinha;
  // The parameter works by presence alone, so the list must be loaded before this runs. The flag
  // goes into the provider's record, not into the reader.
  geral.ImprimirLocalPrestServ = !geral.Params.TemParametro("NaoImprimirLocalPrestServ");
}

bool TNFSeRClass::VerificarSeNFSe(std::string_view Texto) {
  // Taking a prefix out joins text only after '<' or '/', so neither name
  // turns up unless the text already holds it: an RPS skips the copies.
  if (!TemNomeDeNFSe(Texto)) return false;
  // Nor does it take one apart (a prefix holds a ':', the names none): a
  // name found as the text stands is found without the prefixes.
  if (TemNomeDeNFSe(Texto, true)) return true;
  // Reached when a name occurs only behind a prefix, as in "</ns2:InfNfse>". The closing tag
  // decides, since an opening tag with attributes does not end in the name.
  const std::string t = vero::rtl::LowerCase(RemoverPrefixosDesnecessarios(Texto));
  return Contem(t, "/infnfse>") || Contem(t, "/identificacaonfse>");
}

std::string TNFSeRClass::NormatizarXml(const std::string& Texto) { return Texto; }

// Keeps the first two characters and pads the rest to five digits: "0107" gives "0100007". A rest
// that is missing or not an integer counts as 0, and codes over six characters pass unchanged.
std::string TNFSeRClass::NormatizarCodigoServico(std::string_view Codigo) const {
  if (Codigo.size() > 6) return std::string(Codigo);
  const std::string resto = Codigo.size() > 2 ? std::string(Codigo.substr(2)) : std::string();
  return std::string(Codigo.substr(0, 2)) + Zeros(vero::rtl::IntToStr(vero::rtl::StrToIntDef(resto, 0)), 5);
}

std::string TNFSeRClass::NormatizarItemListaServico(std::string_view Codigo) {
  if (Codigo.size() > 5) return std::string(Codigo);
  int64_t n = vero::rtl::StrToInt64Def(OnlyNumber(Codigo), 0);
  // A bare group number gets sub-item 01: "7" becomes 701 and then "07.01". Empty input ends up as
  // "00.01".
  if (n < 100) n = n * 100 + 1;
  const std::string curto4 = Zeros(vero::rtl::IntToStr(n), 4);
  const std::string longo6 = Zeros(vero::rtl::IntToStr(n), 6);
  const std::string curto = curto4.substr(0, 2) + "." + curto4.substr(2, 2);
  const std::string longo = longo6.substr(0, 2) + "." + longo6.substr(2, 2) + "." + longo6.substr(4, 2);
  // The service table chooses the form: "10701" gives "01.07.01" if the table describes it, and
  // "7.02" gives "07.02" when "00.07.02" has no description.
  return ObterDescricaoServico(longo).empty() ? curto : longo;
}

// Rates below 1 are taken as fractions: 0.05 becomes 5, while 1 and 5 stay as they are.
double TNFSeRClass::NormatizarAliquota(double Aliquota) const { return Aliquota < 1 ? Aliquota * 100 : Aliquota; }

std::string TNFSeRClass::ObterNomeMunicipio(int32_t xMunicipio, std::string& xUF) const {
  return NomeMunicipioServicos(IniParams, xMunicipio, xUF);
}

void TNFSeRClass::CarregarTabServicos(bool SomenteSeNaoCarregada) {
  tabServicos_.Carregar(Provider, SomenteSeNaoCarregada);
}

std::string TNFSeRClass::ObterDescricaoServico(std::string_view Codigo) {
  return tabServicos_.Descricao(Provider, Codigo);
}

void TNFSeRClass::LerItensDiscriminacao(const std::string& Discriminacao) {
  TConfigGeral& geral = Provider.GetConfigGeral();
  // Cleared first so that a plain description does not inherit the flag from a note read earlier
  // through the same provider.
  geral.DetalharServico = false;
  const std::string bloco = BlocoDaLista(Discriminacao);
  if (!(Contem(bloco, "[") && Contem(bloco, "]") && Contem(bloco, "{") && Contem(bloco, "}"))) return;
  geral.DetalharServico = true;
  // A quote followed directly by a colon marks a JSON key; the bracket form writes its names with
  // "=".
  if (Contem(bloco, "\":"))
    LerItensJSON(bloco);
  else
    LerItensChaves(bloco);
}

void TNFSeRClass::LerItensJSON(const std::string& Bloco) {
  // The list is wrapped in an object because the parser is entered through an object; "a" is just
  // the key used to fetch it back.
  auto json = vero::foundation::TVozuJSONObject::Parse("{\"a\": " + Bloco + "}");
  vero::foundation::TVozuJSONArray* lista = json->GetAsJSONArray("a");
  auto quatroCasas = [](const vero::foundation::TVozuJSONObject& o, std::string_view nome) {
    return o.GetAsCurrency(nome).ToDouble();
  };
  for (int i = 0; i < lista->Count(); ++i) {
    const vero::foundation::TVozuJSONObject* o = lista->ItemAsJSONObject(i);
    TItemServicoCollectionItem& item = *NFSe->Servico.ItemServico.New();
    std::string codigo = o->GetAsString("ItemServico");
    if (codigo.empty()) codigo = NFSe->Servico.ItemListaServico;
    item.ItemListaServico = NormatizarItemListaServico(codigo);
    item.xItemListaServico = ObterDescricaoServico(item.ItemListaServico);
    item.Descricao = o->GetAsString("Descricao");
    item.Quantidade = quatroCasas(*o, "Quantidade");
    item.ValorUnitario = quatroCasas(*o, "ValorUnitario");
    item.ValorTotal = quatroCasas(*o, "ValorServico");
    item.BaseCalculo = quatroCasas(*o, "ValorBaseCalculo");
    item.Aliquota = quatroCasas(*o, "Aliquota");
    item.ValorISS = quatroCasas(*o, "ValorISS");
    // Must come after all the amounts are read, or it would derive values that the text itself
    // supplies.
    Derivar(item);
  }
}

void TNFSeRClass::LerItensChaves(const std::string& Bloco) {
  std::string t = vero::rtl::StringReplace(Bloco, "{[[Descricao={[[Descricao=", "{[[Descricao=",
                                           vero::rtl::rfReplaceAll);
  // Keeps the first list up to its "]]}" and drops what follows, so a "Descricao" in a later list
  // is not read as another item.
  const size_t corte = t.find("]]}][");
  if (corte != std::string::npos) t.resize(corte + 3);
  TLeitorChaves leitor(t);
  for (;;) {
    const std::string descricao = leitor.Campo("Descricao");
    // An empty description is the end of the list, whether the name is gone, its value is blank or
    // its bracket never closes. No item has been created yet at this point.
    if (descricao.empty()) break;
    std::string codigo = leitor.Campo("ItemServico");
    if (codigo.empty()) codigo = NFSe->Servico.ItemListaServico;
    const double quantidade = leitor.Numero("Quantidade");
    const double unitario = leitor.Numero("ValorUnitario");
    const double servico = leitor.Numero("ValorServico");
    const double base = leitor.Numero("ValorBaseCalculo");
    const double aliquota = leitor.Numero("Aliquota");
    const double iss = leitor.Numero("ValorISS");
    TItemServicoCollectionItem& item = *NFSe->Servico.ItemServico.New();
    item.Descricao = descricao;
    item.ItemListaServico = NormatizarItemListaServico(codigo);
    item.xItemListaServico = ObterDescricaoServico(item.ItemListaServico);
    item.Quantidade = quantidade;
    item.ValorUnitario = unitario;
    item.ValorTotal = servico;
    item.BaseCalculo = base;
    item.Aliquota = aliquota;
    item.ValorISS = iss;
    Derivar(item);
  }
}

void TNFSeRClass::DefinirLinkNFSe() {
  if (!NFSe->Link.empty()) return;
  const std::string& outras = NFSe->OutrasInformacoes;
  // The lowered copy serves only the search; the link is cut from the original at the same
  // position, which preserves its letter case.
  const std::string baixo = vero::rtl::LowerCase(outras);
  size_t p = baixo.find("http://");
  if (p == std::string::npos) p = baixo.find("https://");
  std::string link;
  if (p != std::string::npos) {
    const size_t branco = outras.find(' ', p);
    link = outras.substr(p, branco == std::string::npos ? std::string::npos : branco - p);
  } else {
    TConfigGeral& geral = Provider.GetConfigGeral();
    TConfigWebServices& ws = Provider.GetConfigWebServices();
    TLinkNFSeParam param;
    // The link template takes 0 for production and 1 for any other environment.
    param.Ambiente = geral.Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao ? 0 : 1;
    param.ProLinkURL = ws.Producao.LinkURL;
    param.HomLinkURL = ws.Homologacao.LinkURL;
    param.xMunicipio = geral.xMunicipio;
    link = NFSe->LinkNFSe(&param);
  }
  // Only a space ends the link above, so trimming removes a line break left at the end of the
  // text.
  NFSe->Link = vero::rtl::Trim(link);
}

}  // namespace vero::documents::nfse
