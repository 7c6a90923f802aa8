#pragma once
// Formatting tags of printed texts ("<n>", "<ce>…</ce>", "<code128>…"): the
// processor finds them, recognises those of its vocabulary and asks its
// owner, through events, for the printer bytes of each; the rest of the
// text passes unchanged. The shared tag tables are here too.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

// The next tag at or after AStart (1-based): its text in lower case and its
// position, or an empty tag at 0.
void LocalizarProximaTag(const std::string& ATexto, int APosInicial, std::string& ATag, int& APosTag);

class TVozuTag {
 public:
  const std::string& Ajuda() const { return fAjuda; }
  void SetAjuda(const std::string& AValue);
  bool EhBloco = false;
  const std::string& Nome() const { return fNome; }
  void SetNome(const std::string& AValue);
  int32_t Ordem = 0;

 private:
  std::string fAjuda, fNome;
};

class TVozuTags : public vero::foundation::TVozuObjectList<TVozuTag> {
 public:
  TVozuTag* New();
  TVozuTag* FindTag(const std::string& ATag) const;
};

using TVozuTagOnTraduzirTag = std::function<void(const std::string& ATag, std::string& TagTraduzida)>;
using TVozuTagOnTraduzirTagBloco =
    std::function<void(const std::string& ATag, const std::string& ConteudoBloco, std::string& BlocoTraduzido)>;
using TVozuOnTrechoDecodificado = std::function<void(const std::string& ATrecho)>;

class TVozuTagProcessor {
 public:
  std::string DecodificarTagsFormatacao(const std::string& AString);
  std::string TraduzirTag(const std::string& ATag);
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco);
  void AdicionarTags(const std::vector<std::string>& ArrayTags, const std::vector<std::string>& ArrayHelpTags,
                     bool TipoBloco = false);
  void RetornarTags(vero::rtl::TStringList& AStringList, bool IncluiAjuda = true);

  TVozuTags& Tags() { return fTags; }
  bool IgnorarTags = false;
  bool TraduzirTags = true;
  TVozuOnTrechoDecodificado OnTrechoDecodificado;
  TVozuTagOnTraduzirTag OnTraduzirTag;
  TVozuTagOnTraduzirTagBloco OnTraduzirTagBloco;

 private:
  void Adicionar(std::string& AResultado, std::string_view ATrecho);
  TVozuTags fTags;
  int32_t fNivel = 0;
  std::string fTrecho;
};

// The shared vocabularies: name and help of each tag, in registration order.
struct TVozuTagInfo {
  const char* Nome;
  const char* Ajuda;
};
extern const std::vector<TVozuTagInfo> cTAGS_CARACTER;
extern const std::vector<TVozuTagInfo> cTAGS_LINHAS;
extern const std::vector<TVozuTagInfo> cTAGS_FUNCOES;
extern const std::vector<TVozuTagInfo> cTAGS_ALINHAMENTO;
extern const std::vector<TVozuTagInfo> cTAGS_BARRAS;
// Registers one table.
void AdicionarTags(TVozuTagProcessor& AProcessor, const std::vector<TVozuTagInfo>& ATabela, bool TipoBloco);

}  // namespace vero::devices
