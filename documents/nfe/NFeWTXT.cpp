#include "documents/nfe/NFeWTXT.h"

#include <libxml/tree.h>

#include <cstdint>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfe/NFeRTXT.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

constexpr std::string_view kVersao = "4.00";

// Where each record's element sits in the note, in the layout's record
// order. Level 0 is under infNFe; an entry of level n+1 is looked for in
// every element its level-n entry found. Caminho: child names separated by
// '/', every match of the last one taken; "." the parent's element itself.
// Exige: the record is written only when its element has that child.
struct TSaidaTXT {
  std::string_view ID;  // empty: a group that writes no record itself
  std::string_view Caminho;
  uint8_t Nivel;
  std::string_view Exige{};
};

constexpr TSaidaTXT kSaida[] = {
    {"B", "ide", 0},
    {"", "ide/NFref", 0},
    {"BA02", ".", 1, "refNFe"},
    {"BA03", "refNF", 1},
    {"BA10", "refNFP", 1},
    {"BA13", ".", 2, "CNPJ"},
    {"BA14", ".", 2, "CPF"},
    {"BA20", "refECF", 1},
    {"C", "emit", 0},
    {"C02", ".", 1, "CNPJ"},
    {"C02a", ".", 1, "CPF"},
    {"C05", "enderEmit", 1},
    {"D", "avulsa", 0},
    {"E", "dest", 0},
    {"E02", ".", 1, "CNPJ"},
    {"E03", ".", 1, "CPF"},
    {"E03a", ".", 1, "idEstrangeiro"},
    {"E05", "enderDest", 1},
    {"F", "retirada", 0},
    {"F02", ".", 1, "CNPJ"},
    {"F02a", ".", 1, "CPF"},
    {"F02b", ".", 1, "xNome"},
    {"G", "entrega", 0},
    {"G02", ".", 1, "CNPJ"},
    {"G02a", ".", 1, "CPF"},
    {"G02b", ".", 1, "xNome"},
    {"", "autXML", 0},
    {"GA02", ".", 1, "CNPJ"},
    {"GA03", ".", 1, "CPF"},
    {"H", "det", 0},
    {"I", "prod", 1},
    {"I05a", "NVE", 2},
    {"I05c", ".", 2, "CEST"},
    {"I18", "DI", 2},
    {"I25", "adi", 3},
    {"I50", "detExport", 2},
    {"I52", "exportInd", 3},
    {"I80", "rastro", 2},
    {"JA", "veicProd", 2},
    {"K", "med", 2},
    {"L", "arma", 2},
    {"LA", "comb", 2},
    {"LA07", "CIDE", 3},
    {"LA11", "encerrante", 3},
    {"LB", ".", 2, "nRECOPI"},
    {"M", "imposto", 1},
    {"N", "ICMS", 2},
    {"N02", "ICMS00", 3},
    {"N03", "ICMS10", 3},
    {"N04", "ICMS20", 3},
    {"N05", "ICMS30", 3},
    {"N06", "ICMS40", 3},
    {"N07", "ICMS51", 3},
    {"N08", "ICMS60", 3},
    {"N09", "ICMS70", 3},
    {"N10", "ICMS90", 3},
    {"N10a", "ICMSPart", 3},
    {"N10b", "ICMSST", 3},
    {"N10c", "ICMSSN101", 3},
    {"N10d", "ICMSSN102", 3},
    {"N10e", "ICMSSN201", 3},
    {"N10f", "ICMSSN202", 3},
    {"N10g", "ICMSSN500", 3},
    {"N10h", "ICMSSN900", 3},
    {"NA", "ICMSUFDest", 2},
    {"O", "IPI", 2},
    {"O07", "IPITrib", 3},
    {"O10", ".", 4, "vBC"},
    {"O11", ".", 4, "qUnid"},
    {"O08", "IPINT", 3},
    {"P", "II", 2},
    {"Q", "PIS", 2},
    {"Q02", "PISAliq", 3},
    {"Q03", "PISQtde", 3},
    {"Q04", "PISNT", 3},
    {"Q05", "PISOutr", 3},
    {"Q07", ".", 4, "vBC"},
    {"Q10", ".", 4, "qBCProd"},
    {"R", "PISST", 2},
    {"R02", ".", 3, "vBC"},
    {"R04", ".", 3, "qBCProd"},
    {"S", "COFINS", 2},
    {"S02", "COFINSAliq", 3},
    {"S03", "COFINSQtde", 3},
    {"S04", "COFINSNT", 3},
    {"S05", "COFINSOutr", 3},
    {"S07", ".", 4, "vBC"},
    {"S09", ".", 4, "qBCProd"},
    {"T", "COFINSST", 2},
    {"T02", ".", 3, "vBC"},
    {"T04", ".", 3, "qBCProd"},
    {"U", "ISSQN", 2},
    {"UA", "impostoDevol", 1},
    {"UA3", "IPI", 2},
    {"W", "total", 0},
    {"W02", "ICMSTot", 1},
    {"W04c", ".", 2, "vFCPUFDest"},
    {"W04e", ".", 2, "vICMSUFDest"},
    {"W04g", ".", 2, "vICMSUFRemet"},
    {"W17", "ISSQNtot", 1},
    {"W23", "retTrib", 1},
    {"X", "transp", 0},
    {"X03", "transporta", 1},
    {"X04", ".", 2, "CNPJ"},
    {"X05", ".", 2, "CPF"},
    {"X11", "retTransp", 1},
    {"X18", "veicTransp", 1},
    {"X22", "reboque", 1},
    {"X25a", ".", 1, "vagao"},
    {"X25b", ".", 1, "balsa"},
    {"X26", "vol", 1},
    {"X33", "lacres", 2},
    {"Y", "cobr", 0},
    {"Y02", "fat", 1},
    {"Y07", "dup", 1},
    {"YA", "pag", 0},
    {"YA01", "detPag", 1},
    {"YA04", "card", 2},
    {"YA09", ".", 1, "vTroco"},
    {"Z", "infAdic", 0},
    {"Z04", "obsCont", 1},
    {"Z07", "obsFisco", 1},
    {"Z10", "procRef", 1},
    {"ZA", "exporta", 0},
    {"ZB", "compra", 0},
    {"ZC", "cana", 0},
    {"ZC04", "forDia", 1},
    {"ZC10", "deduc", 1},
    {"ZD01", "infRespTec", 0},
    {"ZD07", ".", 1, "idCSRT"},
};

bool Elemento(const TVozuXmlNode* n) { return n->Handle()->type == XML_ELEMENT_NODE; }

bool MesmoNome(std::string_view a, std::string_view b) {
  return vero::rtl::UpperCase(std::string(a)) == vero::rtl::UpperCase(std::string(b));
}

std::vector<const TVozuXmlNode*> Filhos(const TVozuXmlNode& pai, std::string_view nome) {
  std::vector<const TVozuXmlNode*> r;
  for (const TVozuXmlNode* f : pai.ChildNodes())
    if (Elemento(f) && f->LocalName() == nome) r.push_back(f);
  return r;
}

bool TemFilhoElemento(const TVozuXmlNode& n) {
  for (const TVozuXmlNode* f : n.ChildNodes())
    if (Elemento(f)) return true;
  return false;
}

// The elements a path reaches from the parent's.
std::vector<const TVozuXmlNode*> Achar(const TVozuXmlNode& pai, std::string_view caminho) {
  if (caminho == ".") return {&pai};
  std::vector<const TVozuXmlNode*> atuais{&pai};
  for (size_t p = 0; p <= caminho.size();) {
    size_t fim = caminho.find('/', p);
    if (fim == std::string_view::npos) fim = caminho.size();
    std::vector<const TVozuXmlNode*> proximos;
    for (const TVozuXmlNode* a : atuais)
      for (const TVozuXmlNode* f : Filhos(*a, caminho.substr(p, fim - p))) proximos.push_back(f);
    atuais = std::move(proximos);
    p = fim + 1;
  }
  return atuais;
}

// A record's field: a leaf child of that name, an attribute, or the
// element itself when it is the field (NVE). The text stays as the XML
// writes it (entities kept), which is what the reader's text fields undo;
// a bar or line break would end the field, so those go as character
// references.
bool Valor(const TVozuXmlNode& e, std::string_view nome, std::string& valor) {
  const TVozuXmlNode* achado = nullptr;
  for (const TVozuXmlNode* f : e.ChildNodes())
    if (Elemento(f) && !TemFilhoElemento(*f) && MesmoNome(f->LocalName(), nome)) {
      achado = f;
      break;
    }
  if (achado == nullptr && MesmoNome(e.LocalName(), nome) && !TemFilhoElemento(e)) achado = &e;
  std::string texto;
  if (achado != nullptr) {
    texto = achado->InnerXml();
  } else {
    bool temAtributo = false;
    for (const TVozuXmlAttribute* a : e.Attributes())
      if (MesmoNome(a->Name(), nome)) {
        texto = a->Content();
        temAtributo = true;
        break;
      }
    if (!temAtributo) return false;
  }
  valor.clear();
  for (char c : texto) {
    if (c == '|') valor += "&#x7C;";
    else if (c == '\n') valor += "&#x0A;";
    else if (c == '\r') valor += "&#x0D;";
    else valor += c;
  }
  return true;
}

std::vector<std::string_view> Campos(std::string_view linha) {
  std::vector<std::string_view> campos;
  const size_t barra = linha.find('|');
  if (barra == std::string_view::npos) return campos;
  for (size_t p = barra + 1; p < linha.size();) {
    size_t fim = linha.find('|', p);
    if (fim == std::string_view::npos) fim = linha.size();
    campos.push_back(linha.substr(p, fim - p));
    p = fim + 1;
  }
  return campos;
}

class TEscritorTXT {
 public:
  TEscritorTXT() : fLinhas(LinhasLeiauteTXT(kVersao)) {}

  void Registro(std::string_view id, const TVozuXmlNode& e) {
    // Of the lines the version has for the record, the one that holds the
    // most of the element's fields (the first on a tie).
    std::vector<std::string_view> escolhidos;
    int pontos = -1;
    for (std::string_view l : fLinhas) {
      const size_t barra = l.find('|');
      if (!MesmoNome(l.substr(0, barra), id)) continue;
      std::vector<std::string_view> campos = Campos(l);
      int n = 0;
      std::string v;
      for (std::string_view c : campos) n += Valor(e, c, v) ? 1 : 0;
      if (n > pontos) {
        pontos = n;
        escolhidos = std::move(campos);
      }
    }
    if (pontos < 0) return;
    std::string linha(id);
    linha += '|';
    for (std::string_view c : escolhidos) {
      std::string v;
      Valor(e, c, v);
      linha += v + '|';
    }
    Adicionar(linha);
  }

  void Adicionar(const std::string& linha) {
    if (!fTexto.empty()) fTexto += "\r\n";
    fTexto += linha;
  }

  // The entries from i on of this level, under the element; the index
  // after them.
  size_t Escrever(size_t i, uint8_t nivel, const TVozuXmlNode& pai) {
    while (i < std::size(kSaida) && kSaida[i].Nivel >= nivel) {
      const TSaidaTXT& s = kSaida[i];
      if (s.Nivel > nivel) {  // children of a group its parent did not find
        ++i;
        continue;
      }
      size_t depois = i + 1;
      while (depois < std::size(kSaida) && kSaida[depois].Nivel > nivel) ++depois;
      for (const TVozuXmlNode* e : Achar(pai, s.Caminho)) {
        if (!s.Exige.empty() && Filhos(*e, s.Exige).empty()) continue;
        if (!s.ID.empty()) Registro(s.ID, *e);
        Escrever(i + 1, static_cast<uint8_t>(nivel + 1), *e);
      }
      i = depois;
    }
    return i;
  }

  std::string Texto() const { return fTexto; }

 private:
  std::vector<std::string_view> fLinhas;
  std::string fTexto;
};

const TVozuXmlNode* AcharInfNFe(const TVozuXmlNode& n) {
  if (n.LocalName() == "infNFe") return &n;
  for (const TVozuXmlNode* f : n.ChildNodes())
    if (Elemento(f))
      if (const TVozuXmlNode* r = AcharInfNFe(*f)) return r;
  return nullptr;
}

}  // namespace

std::string GerarTXTDaNFe(std::string_view xml) {
  TVozuXmlDocument doc;
  try {
    doc.LoadFromXml(xml);
  } catch (const EVozuXmlException&) {
    return {};
  }
  if (doc.Root() == nullptr) return {};
  const TVozuXmlNode* inf = AcharInfNFe(*doc.Root());
  if (inf == nullptr) return {};
  TEscritorTXT w;
  std::string id;
  for (const TVozuXmlAttribute* a : inf->Attributes())
    if (a->Name() == "Id") id = a->Content();
  w.Adicionar("A|" + std::string(kVersao) + "|" + id + "|");
  w.Escrever(0, 0, *inf);
  return w.Texto();
}

}  // namespace vero::documents::nfe
