// The POS printer's tag translation, barcode preparation, image, logo and
// page-mode routines and the tag listing.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "devices/posprinter/VozuImage.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::devices {

namespace {

using namespace std::string_view_literals;
using F = TVozuPosTipoFonte;

struct TTagPropria {
  const char* Tag;
  bool Bloco;
  const char* Ajuda;
};

// Group 2: fonts A and B, inverted font, and the plain alignment switches.
constexpr TTagPropria kTagsFonte[] = {
    {"</fa>", false, "Liga Fonte Tipo A (normal)"},
    {"</fb>", false, "Liga Fonte Tipo B (condensada)"},
    {"<in>", false, "Liga Fonte Invertida (Fundo Preto)"},
    {"</in>", false, "Desliga Fonte Invertida"},
    {"</ae>", false, "Liga Alinhamento a Esquerda"},
    {"</ce>", false, "Liga Alinhamento ao Centro"},
    {"</ad>", false, "Liga Alinhamento a Direita"},
};

// Registered one by one after the shared tables.
constexpr TTagPropria kTagsProprias[] = {
    {"<abre_gaveta>", true, "Abertura de Gaveta Específica (1 ou 2)"},
    {"<barra_mostrar>", true, "Configura se deve exibir conteudo abaixo do Cod.Barras: 0-NAO; 1-SIM"},
    {"<barra_largura>", true, "Configura a Largura das Barras do Cod.Barras: 0 a 5. (0=default)"},
    {"<barra_altura>", true, "Configura a Altura do Cod.Barras: 0 a 255. (0=default)"},
    {"<qrcode>", true, "Imprime QRCode de acordo com \"ConfigQRCode\""},
    {"<qrcode_tipo>", true, "Configura o Tipo de QRCode: 1,2"},
    {"<qrcode_largura>", true, "Configura a Largura do QRCode: 1 a 16"},
    {"<qrcode_error>", true, "Configura o Error Level do QRCode: 0 a 3"},
    {"<bmp>", true,
     "Imprime Imagem BMP monocromática. Conteúdo pode ser: Path da Imagem, Stream em Base64 ou AscII Art (0 e 1)"},
    {"<mp>", false, "Liga Modo de Impressão em Página (em memória)"},
    {"</mp>", false, "Desliga Modo de Impressão Página (em memória)"},
    {"</mp_imprimir>", false, "Comanda a Impressão da Página na memória"},
    {"<mp_direcao>", true,
     "Direção Texto no Modo Página: 0-Esquerda/Direta, 1-Topo/Baixo, 2-Direita/Esquerda, 3-Baixo/Topo"},
    {"<mp_esquerda>", true, "Posição Inicial Horizontal Modo Página (Esquerda)"},
    {"<mp_topo>", true, "Posição Inicial Vertical Modo Página (Topo)"},
    {"<mp_largura>", true, "Largura da Região no Modo Página"},
    {"<mp_altura>", true, "Altura da Região no Modo Página"},
    {"<mp_espaco>", true, "Espaço entre Linhas na Região no Modo Página"},
    {"</mp_configurar>", false, "Envia a configuração de Coordenadas da Região e direção do Modo Página"},
    {"<mp_pos>", true, "Define Posição X,Y no Modo Página"},
    {"<logo_imprimir>", true, "Configura a Impressão ou não do Logo Tipo: 0-NÃO, 1-SIM (default = 1)"},
    {"<logo_kc1>", true, "Configura a posição KC1 do Logo a ser impresso. Ex: 0=48"},
    {"<logo_kc2>", true, "Configura a posição KC2 do Logo a ser impresso. Ex: 1=49"},
    {"<logo_fatorx>", true, "Configura o aumento Horizonal do Logo, de 1 a 4"},
    {"<logo_fatory>", true, "Configura o aumento Vertical do Logo, de 1 a 4"},
    {"<ignorar_tags>", true, "Ignora todas as Tags contidas no Bloco"},
};

// Font switches: the tag, the attribute and whether it switches it on.
struct TTagFonte {
  std::string_view Tag;
  F Fonte;
  bool Ligar;
};
constexpr TTagFonte kTagsDeFonte[] = {
    {"<e>", F::ftExpandido, true},    {"</e>", F::ftExpandido, false},   {"<a>", F::ftAlturaDupla, true},
    {"</a>", F::ftAlturaDupla, false}, {"<n>", F::ftNegrito, true},      {"</n>", F::ftNegrito, false},
    {"<s>", F::ftSublinhado, true},   {"</s>", F::ftSublinhado, false},  {"<c>", F::ftCondensado, true},
    {"</c>", F::ftCondensado, false}, {"<i>", F::ftItalico, true},       {"</i>", F::ftItalico, false},
    {"<in>", F::ftInvertido, true},   {"</in>", F::ftInvertido, false},  {"</fa>", F::ftFonteB, false},
    {"</fb>", F::ftFonteB, true},
};

const TTagFonte* AcharTagFonte(const std::string& tag) {
  for (const auto& t : kTagsDeFonte)
    if (tag == t.Tag) return &t;
  return nullptr;
}

bool EhTagCodBarras(const std::string& tag) {
  for (const auto& t : cTAGS_BARRAS)
    if (tag == t.Nome) return true;
  return false;
}

int LerInteiro(const std::string& s, int atual) { return vero::rtl::StrToIntDef(vero::rtl::Trim(s), atual); }

// A text read as a boolean; the current value when it is none.
bool LerBooleano(const std::string& s, bool atual) {
  bool v;
  return vero::rtl::TryStrToBool(vero::rtl::Trim(s), v) ? v : atual;
}

}  // namespace

void TVozuPosPrinter::RegistrarTags() {
  TVozuTagProcessor& tp = *tagProcessor_;
  AdicionarTags(tp, cTAGS_CARACTER, false);
  for (const auto& t : kTagsFonte) {
    TVozuTag* tag = tp.Tags().New();
    tag->SetNome(t.Tag);
    tag->SetAjuda(t.Ajuda);
    tag->EhBloco = t.Bloco;
  }
  AdicionarTags(tp, cTAGS_LINHAS, false);
  AdicionarTags(tp, cTAGS_FUNCOES, false);
  AdicionarTags(tp, cTAGS_ALINHAMENTO, true);
  AdicionarTags(tp, cTAGS_BARRAS, true);
  for (const auto& t : kTagsProprias) {
    TVozuTag* tag = tp.Tags().New();
    tag->SetNome(t.Tag);
    tag->SetAjuda(t.Ajuda);
    tag->EhBloco = t.Bloco;
  }
  tp.OnTraduzirTag = [this](const std::string& ATag, std::string& TagTraduzida) { TraduzirTag(ATag, TagTraduzida); };
  tp.OnTrechoDecodificado = [this](const std::string& ATrecho) { TrechoDecodificado(ATrecho); };
  tp.OnTraduzirTagBloco = [this](const std::string& ATag, const std::string& ConteudoBloco,
                                 std::string& BlocoTraduzido) { TraduzirTagBloco(ATag, ConteudoBloco, BlocoTraduzido); };
}

void TVozuPosPrinter::TrechoDecodificado(const std::string& ATrecho) { dialeto_->AdicionarTexto(ATrecho); }

void TVozuPosPrinter::TraduzirTag(const std::string& ATag, std::string& TagTraduzida) {
  TagTraduzida.clear();
  if (dialeto_->TagsNaoSuportadas.IndexOf(ATag) >= 0) return;

  const TVozuPosComandos& cmd = dialeto_->Cmd;
  const TTagFonte* fonte = AcharTagFonte(ATag);
  if (!dialeto_->TraduzirTag(ATag, TagTraduzida)) {
    if (fonte)
      TagTraduzida = dialeto_->ComandoFonte(fonte->Fonte, fonte->Ligar);
    else if (ATag == "</ae>"sv)
      TagTraduzida = cmd.AlinharEsquerda;
    else if (ATag == "</ad>"sv)
      TagTraduzida = cmd.AlinharDireita;
    else if (ATag == "</ce>"sv)
      TagTraduzida = cmd.AlinharCentro;
    else if (ATag == "</fn>"sv)
      TagTraduzida = cmd.ModoNormal;
    else if (ATag == "</zera>"sv)
      TagTraduzida = cmd.Reiniciar + dialeto_->ComandoInicializa();
    else if (ATag == "</reset>"sv)
      TagTraduzida = cmd.Reiniciar;
    else if (ATag == "</linha_simples>"sv)
      TagTraduzida = std::string(std::size_t(std::max(Colunas(), 0)), '-');
    else if (ATag == "</linha_dupla>"sv)
      TagTraduzida = std::string(std::size_t(std::max(Colunas(), 0)), '=');
    else if (ATag == "</pular_linhas>"sv)
      TagTraduzida = dialeto_->ComandoPuloLinhas(linhasEntreCupons_);
    else if (ATag == "</corte_parcial>"sv || (ATag == "</corte>"sv && tipoCorte_ == TVozuPosTipoCorte::ctParcial))
      TagTraduzida = dialeto_->ComandoPuloLinhas(linhasEntreCupons_) + (cortaPapel_ ? cmd.CortarParcial : "");
    else if (ATag == "</corte_total>"sv || ATag == "</corte>"sv)
      TagTraduzida = dialeto_->ComandoPuloLinhas(linhasEntreCupons_) + (cortaPapel_ ? cmd.CortarTotal : "");
    else if (ATag == "</abre_gaveta>"sv)
      TagTraduzida = dialeto_->ComandoGaveta(1);
    else if (ATag == "</beep>"sv)
      TagTraduzida = cmd.Bipe;
    else if (ATag == "</logo>"sv)
      TagTraduzida = configLogo_.IgnorarLogo ? std::string() : dialeto_->ComandoLogo();
    else if (ATag == "</lf>"sv)
      TagTraduzida = dialeto_->ComandoPuloLinhas(1);
    else if (ATag == "</cr>"sv)
      TagTraduzida = "\r";
    else if (ATag == "<mp>"sv)
      TagTraduzida = cmd.ModoPaginaLigar;
    else if (ATag == "</mp>"sv)
      TagTraduzida = cmd.ModoPaginaImprimir + cmd.ModoPaginaDesligar;
    else if (ATag == "</mp_imprimir>"sv)
      TagTraduzida = cmd.ModoPaginaImprimir;
    else if (ATag == "</mp_configurar>"sv)
      TagTraduzida = dialeto_->ComandoConfiguraModoPagina();
  }

  // The state follows the tag whoever translated it.
  auto manterSo = [this](bool comFonteB) {
    const bool b = fonteStatus_.Has(F::ftFonteB);
    fonteStatus_ = TVozuPosFonte{F::ftNormal};
    if (comFonteB && b) fonteStatus_.Include(F::ftFonteB);
  };
  if (fonte) {
    if (fonte->Ligar)
      fonteStatus_.Include(fonte->Fonte);
    else
      fonteStatus_.Exclude(fonte->Fonte);
  } else if (ATag == "</ae>"sv) {
    alinhamento_ = 0;
  } else if (ATag == "</ce>"sv) {
    alinhamento_ = 1;
  } else if (ATag == "</ad>"sv) {
    alinhamento_ = 2;
  } else if (ATag == "<mp>"sv) {
    emModoPagina_ = true;
  } else if (ATag == "</mp>"sv) {
    emModoPagina_ = false;
  } else if (ATag == "</fn>"sv) {
    manterSo(false);
  } else if (ATag == "</zera>"sv) {
    inicializada_ = true;
    manterSo(true);
  } else if (ATag == "</reset>"sv) {
    inicializada_ = false;
    manterSo(true);
  }

  if (LogLigado()) GravarLog("TraduzirTag(" + ATag + ") -> " + TagTraduzida, true);
}

void TVozuPosPrinter::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco,
                                       std::string& BlocoTraduzido) {
  BlocoTraduzido = ConteudoBloco;
  if (dialeto_->TagsNaoSuportadas.IndexOf(ATag) >= 0) return;
  if (dialeto_->TraduzirTagBloco(ATag, ConteudoBloco, BlocoTraduzido)) return;

  const std::string& C = ConteudoBloco;
  auto& mp = configModoPagina_;
  if (ATag == "<ae>"sv)
    BlocoTraduzido = vero::foundation::PadRightA(C, Colunas());
  else if (ATag == "<ad>"sv)
    BlocoTraduzido = vero::foundation::PadLeftA(C, Colunas());
  else if (ATag == "<ce>"sv)
    BlocoTraduzido = vero::foundation::PadCenterA(C, Colunas());
  else if (ATag == "<abre_gaveta>"sv)
    BlocoTraduzido = dialeto_->ComandoGaveta(LerInteiro(C, 1));
  else if (ATag == "<qrcode_tipo>"sv) {
    configQRCode_.SetTipo(LerInteiro(C, configQRCode_.Tipo()));
    BlocoTraduzido.clear();
  } else if (ATag == "<qrcode_largura>"sv) {
    configQRCode_.SetLarguraModulo(LerInteiro(C, configQRCode_.LarguraModulo()));
    BlocoTraduzido.clear();
  } else if (ATag == "<qrcode_error>"sv) {
    configQRCode_.SetErrorLevel(LerInteiro(C, configQRCode_.ErrorLevel()));
    BlocoTraduzido.clear();
  } else if (ATag == "<qrcode>"sv)
    BlocoTraduzido = dialeto_->ComandoQrCode(C);
  else if (ATag == "<bmp>"sv)
    BlocoTraduzido = ProcessarComandoBMP(C);
  else if (ATag == "<mp_direcao>"sv) {
    const int d = LerInteiro(C, 0);
    mp.Direcao = (d >= 0 && d <= 3) ? TVozuPosDirecao(d) : TVozuPosDirecao::dirEsquerdaParaDireita;
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_esquerda>"sv) {
    mp.Esquerda = LerInteiro(C, mp.Esquerda);
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_topo>"sv) {
    mp.Topo = LerInteiro(C, mp.Topo);
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_altura>"sv) {
    mp.Altura = LerInteiro(C, mp.Altura);
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_espaco>"sv) {
    mp.EspacoEntreLinhas = uint8_t(LerInteiro(C, mp.EspacoEntreLinhas) & 0xFF);
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_largura>"sv) {
    mp.Largura = LerInteiro(C, mp.Largura);
    BlocoTraduzido.clear();
  } else if (ATag == "<mp_pos>"sv)
    BlocoTraduzido = ProcessarPosicionaXY(C);
  else if (ATag == "<barra_mostrar>"sv) {
    configBarras_->MostrarCodigo = LerBooleano(C, configBarras_->MostrarCodigo);
    BlocoTraduzido.clear();
  } else if (ATag == "<barra_largura>"sv) {
    configBarras_->LarguraLinha = LerInteiro(C, configBarras_->LarguraLinha);
    BlocoTraduzido.clear();
  } else if (ATag == "<barra_altura>"sv) {
    configBarras_->Altura = LerInteiro(C, configBarras_->Altura);
    BlocoTraduzido.clear();
  } else if (ATag == "<logo_imprimir>"sv) {
    configLogo_.IgnorarLogo = !LerBooleano(C, !configLogo_.IgnorarLogo);
    BlocoTraduzido.clear();
  } else if (ATag == "<logo_kc1>"sv) {
    configLogo_.KeyCode1 = uint8_t(LerInteiro(C, configLogo_.KeyCode1) & 0xFF);
    BlocoTraduzido.clear();
  } else if (ATag == "<logo_kc2>"sv) {
    configLogo_.KeyCode2 = uint8_t(LerInteiro(C, configLogo_.KeyCode2) & 0xFF);
    BlocoTraduzido.clear();
  } else if (ATag == "<logo_fatorx>"sv) {
    configLogo_.FatorX = uint8_t(LerInteiro(C, configLogo_.FatorX) & 0xFF);
    BlocoTraduzido.clear();
  } else if (ATag == "<logo_fatory>"sv) {
    configLogo_.FatorY = uint8_t(LerInteiro(C, configLogo_.FatorY) & 0xFF);
    BlocoTraduzido.clear();
  } else if (EhTagCodBarras(ATag))
    BlocoTraduzido = dialeto_->ComandoCodBarras(ATag, AjustarCodBarras(C, ATag));

  if (LogLigado()) GravarLog("TraduzirTagBloco(" + ATag + ", " + ConteudoBloco + ") -> " + BlocoTraduzido, true);
}

std::string TVozuPosPrinter::AjustarCodBarras(const std::string& ABarCode, const std::string& ABarCodeTag) {
  using vero::foundation::OnlyCharsInSet;
  using vero::foundation::OnlyNumber;
  using vero::foundation::PadLeftA;
  using vero::foundation::TSetOfChars;
  const std::string& tag = ABarCodeTag;
  std::string r;
  if (tag == "<upca>")
    r = PadLeftA(OnlyNumber(ABarCode), 11, '0');
  else if (tag == "<ean13>")
    r = PadLeftA(OnlyNumber(ABarCode), 12, '0');
  else if (tag == "<ean8>")
    r = PadLeftA(OnlyNumber(ABarCode), 7, '0');
  else if (tag == "<upce>" || tag == "<code128c>" || tag == "<std>" || tag == "<code11>" || tag == "<msi>")
    r = OnlyNumber(ABarCode);
  else if (tag == "<inter>") {
    r = OnlyNumber(ABarCode);
    if (r.size() % 2 != 0) r.insert(0, "0");
  } else if (tag == "<code39>")
    r = OnlyCharsInSet(ABarCode, TSetOfChars(" $%*+-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  else if (tag == "<code93>") {
    for (char c : ABarCode)
      if (uint8_t(c) <= 127) r += c;
  } else if (tag == "<codabar>")
    r = OnlyCharsInSet(ABarCode, TSetOfChars("$+-./0123456789:ABCDabcd"));
  else
    r = ABarCode;
  if (r.size() > 255) r.resize(255);
  return r;
}

std::string TVozuPosPrinter::ProcessarComandoBMP(const std::string& ConteudoBloco) {
  const std::string C = vero::rtl::Trim(ConteudoBloco);
  if (C.empty()) return "";
  const std::string inicio = C.substr(0, 10);
  if (inicio.find_first_not_of("01") == std::string::npos) {
    vero::rtl::TStringList linhas;
    linhas.SetText(C);
    int w = 0, h = 0;
    std::string raster;
    AscIIToRasterStr(linhas, w, h, raster);
    if (!raster.empty() && w > 0 && h > 0) return dialeto_->ComandoImprimirImagemRasterStr(raster, w, h);
    return "";
  }
  if (vero::foundation::TextoEhBase64(C)) {
    std::istringstream stream(vero::foundation::DecodeBase64(C));
    return dialeto_->ComandoImprimirImagemStream(stream);
  }
  return dialeto_->ComandoImprimirImagemArquivo(C);
}

std::string TVozuPosPrinter::ProcessarPosicionaXY(const std::string& ConteudoBloco) {
  const auto virgula = ConteudoBloco.find(',');
  TPoint p;
  if (virgula == std::string::npos) {
    p.X = LerInteiro(ConteudoBloco, 0);
  } else {
    p.X = LerInteiro(ConteudoBloco.substr(0, virgula), 0);
    p.Y = LerInteiro(ConteudoBloco.substr(virgula + 1), 0);
  }
  return dialeto_->ComandoPosicionaModoPagina(p);
}

std::string TVozuPosPrinter::ConfigurarRegiaoModoPagina(int32_t AEsquerda, int32_t ATopo, int32_t AAltura,
                                                        int32_t ALargura, TVozuPosDirecao ADirecao) {
  auto campo = [](const std::string& tag, int32_t v) {
    return "<" + tag + ">" + vero::rtl::IntToStr(v) + "</" + tag + ">";
  };
  return campo("mp_direcao", int32_t(ADirecao)) + campo("mp_esquerda", AEsquerda) + campo("mp_topo", ATopo) +
         campo("mp_altura", AAltura) + campo("mp_largura", ALargura) + campo("mp_espaco", espacoEntreLinhas_) +
         "</mp_configurar>";
}

int32_t TVozuPosPrinter::AlturaDeLinhas(int32_t ALinhas) const {
  const int32_t espaco = espacoEntreLinhas_ == 0 ? 60 : espacoEntreLinhas_;
  return ALinhas * (espaco + 2);
}

int32_t TVozuPosPrinter::ModulosQRCode(const std::string& ATexto) const {
  static constexpr struct {
    int Limite;
    int Modulos;
  } kTamanhos[] = {{20, 21},  {38, 25},  {61, 29},  {90, 33},  {122, 37}, {154, 41}, {178, 45}, {221, 49},
                   {262, 53}, {311, 57}, {366, 61}, {419, 65}, {483, 69}, {528, 73}, {600, 77}};
  const int L = int(ATexto.size());
  for (const auto& t : kTamanhos)
    if (L < t.Limite) return (t.Modulos + 10) * 8;
  throw EPosPrinterException("QRCode muito grande");
}

bool TVozuPosPrinter::EhArquivoBMPMonocromatico(const std::string& ArquivoImagem) const {
  const std::string nome = vero::rtl::Trim(ArquivoImagem);
  if (nome.empty()) return false;
  // A pipe or a device would hold the open; such a name is refused.
  vero::rtl::VerificarArquivoComum(nome);
  std::ifstream f(nome, std::ios::binary);
  if (!f) return false;
  return IsBMP(f, true);
}

void TVozuPosPrinter::ImprimirImagemArquivo(const std::string& ArquivoBMP) {
  if (EhArquivoBMPMonocromatico(ArquivoBMP)) {
    GravarLog("ImprimirImagemArquivo( " + ArquivoBMP + " )");
    ImprimirCmd(dialeto_->ComandoImprimirImagemArquivo(ArquivoBMP));
  } else {
    GravarLog("ImprimirImagemArquivo( " + ArquivoBMP + " ) é inválido");
  }
}

void TVozuPosPrinter::ImprimirLogo(int32_t AKC1, int32_t AKC2, int32_t AFatorX, int32_t AFatorY) {
  using vero::rtl::IntToStr;
  GravarLog("ImprimirLogo( " + IntToStr(AKC1) + ", " + IntToStr(AKC2) + ", " + IntToStr(AFatorX) + ", " +
            IntToStr(AFatorY) + " )");
  if (AKC1 >= 0) configLogo_.KeyCode1 = uint8_t(AKC1 & 0xFF);
  if (AKC2 >= 0) configLogo_.KeyCode2 = uint8_t(AKC2 & 0xFF);
  if (AFatorX >= 0) configLogo_.FatorX = uint8_t(AFatorX & 0xFF);
  if (AFatorY >= 0) configLogo_.FatorY = uint8_t(AFatorY & 0xFF);
  ImprimirCmd(dialeto_->ComandoLogo());
}

void TVozuPosPrinter::GravarLogoArquivo(const std::string& ArquivoBMP, int32_t AKC1, int32_t AKC2) {
  using vero::rtl::IntToStr;
  GravarLog("GravarLogoArquivo( " + ArquivoBMP + ", " + IntToStr(AKC1) + ", " + IntToStr(AKC2) + " )");
  if (AKC1 >= 0) configLogo_.KeyCode1 = uint8_t(AKC1 & 0xFF);
  if (AKC2 >= 0) configLogo_.KeyCode2 = uint8_t(AKC2 & 0xFF);
  ImprimirCmd(dialeto_->ComandoGravarLogoArquivo(ArquivoBMP));
}

void TVozuPosPrinter::ApagarLogo(int32_t AKC1, int32_t AKC2) {
  using vero::rtl::IntToStr;
  GravarLog("ApagarLogo( " + IntToStr(AKC1) + ", " + IntToStr(AKC2) + " )");
  if (AKC1 >= 0) configLogo_.KeyCode1 = uint8_t(AKC1 & 0xFF);
  if (AKC2 >= 0) configLogo_.KeyCode2 = uint8_t(AKC2 & 0xFF);
  ImprimirCmd(dialeto_->ComandoApagarLogo());
}

void TVozuPosPrinter::ImprimirTags() {
  GravarLog("ImprimirTags");
  vero::rtl::TStringList lista;
  tagProcessor_->RetornarTags(lista, true);
  buffer_.Assign(lista);
  buffer_.Insert(0, "</zera><c><ignorar_tags>");
  buffer_.Add("</ignorar_tags>");
  buffer_.Add("</corte_total>");
  Imprimir("", false, true, true, 1);
}

}  // namespace vero::devices
