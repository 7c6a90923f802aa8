/*
 * Walks a text from tag to tag, copies what lies between, and replaces registered tags with what
 * the owner's events return. Simple tags go through TraduzirTag; block tags are paired with their
 * closing tag and go through TraduzirTagBloco, which decodes the content by calling the walker
 * again. A nesting counter separates the outermost text from block content, so only finished outer
 * pieces reach OnTrechoDecodificado. Tags must be registered before decoding to be recognised.
 */
#include "devices/transport/VozuTagProcessor.h"

#include "foundation/base/VozuTabelas.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::LowerCase;
using vero::rtl::Trim;

// Positions are 1-based and 0 means none: in "a<N>b" the tag is "<n>" at 2. A "<" with no ">"
// after it counts as plain text.
void LocalizarProximaTag(const std::string& ATexto, int APosInicial, std::string& ATag, int& APosTag) {
  ATag.clear();
  APosTag = 0;
  size_t inicio = APosInicial < 1 ? 0 : static_cast<size_t>(APosInicial - 1);
  size_t abre = ATexto.find('<', inicio);
  if (abre == std::string::npos) return;
  size_t fecha = ATexto.find('>', abre + 1);
  if (fecha == std::string::npos) return;
  // "<<n>": the tag starts at the last "<" before the ">".
  abre = ATexto.rfind('<', fecha);
  // Lowered in place: the caller's tag keeps its buffer from one call to the next.
  ATag.assign(ATexto, abre, fecha - abre + 1);
  // Only ASCII letters are lowered, so the bytes of accented UTF-8 characters stay intact.
  for (char& c : ATag)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  APosTag = static_cast<int>(abre) + 1;
}

void TVozuTag::SetAjuda(const std::string& AValue) { fAjuda = AValue; }

// Brings a name to the form the search yields: " CE " becomes "<ce>". The opening bracket goes
// first, which also ensures the string is not empty when its last character is read.
void TVozuTag::SetNome(const std::string& AValue) {
  std::string n = LowerCase(Trim(AValue));
  if (n.empty() || n.front() != '<') n = "<" + n;
  if (n.back() != '>') n += ">";
  fNome = n;
}

TVozuTag* TVozuTags::New() {
  auto* t = new TVozuTag();
  Add(t);
  // Taken after the add, so numbering starts at 1.
  t->Ordem = Count();
  return t;
}

// Expects ATag in lower case with its brackets, as LocalizarProximaTag gives it; the first tag
// registered under a name wins.
TVozuTag* TVozuTags::FindTag(const std::string& ATag) const {
  // Names all open with "<" and many with "</": the byte before the last
  // tells most of the same length apart before the whole compare.
  const size_t n = ATag.size();
  for (int i = 0; i < Count(); ++i) {
    const std::string& nome = Items(i)->Nome();
    if (nome.size() == n && (n < 2 || nome[n - 2] == ATag[n - 2]) && nome == ATag) return Items(i);
  }
  return nullptr;
}

// The event fires only at level 1. Pieces inside a block are not final yet: the block's own
// translation may still change them, and they arrive later as part of it.
void TVozuTagProcessor::Adicionar(std::string& AResultado, std::string_view ATrecho) {
  AResultado += ATrecho;
  if (fNivel == 1 && !ATrecho.empty() && OnTrechoDecodificado) {
    // One buffer for every piece handed out: the event only reads it.
    fTrecho.assign(ATrecho);
    OnTrechoDecodificado(fTrecho);
  }
}

// Positions from the search are 1-based, while fim is the 0-based offset of the first byte not yet
// handled. With block "<n>" in "a<n>b</n>", the tag is at 2 and its close at 6: "a" is copied, the
// content is "b", and fim ends at 9, the length of the text.
std::string TVozuTagProcessor::DecodificarTagsFormatacao(const std::string& AString) {
  if (!TraduzirTags) return AString;
  // Lowers the level again on every way out, including an exception thrown by an event.
  struct TNivel {
    int32_t& n;
    explicit TNivel(int32_t& v) : n(v) { ++n; }
    ~TNivel() { --n; }
  } nivel(fNivel);

  const std::string_view texto(AString);
  std::string resultado;
  // Room for the usual growth (rules, padded lines, commands) without a copy.
  resultado.reserve(AString.size() + AString.size() / 2);
  int fim = 0;
  std::string tag;
  std::string fechamento;
  std::string outra;
  int pos;
  LocalizarProximaTag(AString, 1, tag, pos);
  while (pos > 0) {
    int len = static_cast<int>(tag.size());
    Adicionar(resultado, texto.substr(static_cast<size_t>(fim), static_cast<size_t>(pos - 1 - fim)));
    TVozuTag* registrada = fTags.FindTag(tag);
    if (registrada == nullptr) {
      Adicionar(resultado, tag);
    } else if (!registrada->EhBloco) {
      Adicionar(resultado, TraduzirTag(tag));
    } else {
      // Builds the closing tag from the opening one: "</" plus "ce>" for "<ce>".
      fechamento.assign("</").append(tag, 1);
      int q = pos;
      // The first hit is the opening tag itself, which is then stepped over. The nearest matching
      // close ends the block, so a block cannot hold another of its own kind.
      int de = pos;
      while (true) {
        LocalizarProximaTag(AString, de, outra, q);
        if (q == 0 || outra == fechamento) break;
        de = q + static_cast<int>(outra.size());
      }
      // With no closing tag the opening one is left out and the text after it is decoded as usual.
      if (q > 0) {
        const std::string conteudo =
            AString.substr(static_cast<size_t>(pos - 1 + len), static_cast<size_t>(q - pos - len));
        Adicionar(resultado, TraduzirTagBloco(tag, conteudo));
        len = q - pos + static_cast<int>(fechamento.size());
      }
    }
    fim = pos + len - 1;
    LocalizarProximaTag(AString, fim + 1, tag, pos);
  }
  Adicionar(resultado, texto.substr(static_cast<size_t>(fim)));
  return resultado;
}

// An empty result removes the tag from the text, which is how IgnorarTags strips simple tags.
std::string TVozuTagProcessor::TraduzirTag(const std::string& ATag) {
  std::string r;
  if (ATag.empty() || IgnorarTags || !OnTraduzirTag) return r;
  OnTraduzirTag(ATag, r);
  return r;
}

// Content is decoded from the inside out, so the event sees inner tags already translated. Under
// IgnorarTags or "<ignorar_tags>" it comes back untouched, with inner tags as literal text.
std::string TVozuTagProcessor::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  if (ATag.empty() || IgnorarTags || ATag == "<ignorar_tags>") return ConteudoBloco;
  std::string r = DecodificarTagsFormatacao(ConteudoBloco);
  if (OnTraduzirTagBloco) {
    // The event gets input and output apart: writing to r must not change the content it is
    // reading. An event that leaves r alone keeps the decoded content.
    const std::string decodificado = r;
    OnTraduzirTagBloco(ATag, decodificado, r);
  }
  return r;
}

// Help texts pair with tags by position; tags beyond the end of the help list get none.
void TVozuTagProcessor::AdicionarTags(const std::vector<std::string>& ArrayTags,
                                      const std::vector<std::string>& ArrayHelpTags, bool TipoBloco) {
  for (size_t i = 0; i < ArrayTags.size(); ++i) {
    TVozuTag* t = fTags.New();
    t->SetNome(ArrayTags[i]);
    if (i < ArrayHelpTags.size()) t->SetAjuda(ArrayHelpTags[i]);
    t->EhBloco = TipoBloco;
  }
}

// Replaces the list with one line per tag, in list order, such as "<ce> - Bloco - " and its help
// text.
void TVozuTagProcessor::RetornarTags(vero::rtl::TStringList& AStringList, bool IncluiAjuda) {
  AStringList.Clear();
  for (int i = 0; i < fTags.Count(); ++i) {
    TVozuTag* t = fTags[i];
    std::string linha = t->Nome();
    if (IncluiAjuda) {
      if (t->EhBloco) linha += " - Bloco";
      linha += " - " + t->Ajuda();
    }
    AStringList.Add(linha);
  }
}

void AdicionarTags(TVozuTagProcessor& AProcessor, const std::vector<TVozuTagInfo>& ATabela, bool TipoBloco) {
  std::vector<std::string> nomes, ajudas;
  for (const auto& t : ATabela) {
    nomes.emplace_back(t.Nome);
    ajudas.emplace_back(t.Ajuda);
  }
  AProcessor.AdicionarTags(nomes, ajudas, TipoBloco);
}

namespace {

// The tables themselves live with the foundation's shared constants.
template <size_t N>
std::vector<TVozuTagInfo> Converter(const std::array<vero::foundation::TVozuTagDescricao, N>& ATabela) {
  std::vector<TVozuTagInfo> r;
  // The descriptions are views of string literals: their data ends in a NUL.
  for (const auto& t : ATabela) r.push_back({t.Tag.data(), t.Ajuda.data()});
  return r;
}

}  // namespace

// Built once, when the program starts. The entries point into the foundation's literals instead of
// copying them.
const std::vector<TVozuTagInfo> cTAGS_CARACTER = Converter(vero::foundation::cTAGS_CARACTER);
const std::vector<TVozuTagInfo> cTAGS_LINHAS = Converter(vero::foundation::cTAGS_LINHAS);
const std::vector<TVozuTagInfo> cTAGS_FUNCOES = Converter(vero::foundation::cTAGS_FUNCOES);
const std::vector<TVozuTagInfo> cTAGS_ALINHAMENTO = Converter(vero::foundation::cTAGS_ALINHAMENTO);
const std::vector<TVozuTagInfo> cTAGS_BARRAS = Converter(vero::foundation::cTAGS_BARRAS);

}  // namespace vero::devices
