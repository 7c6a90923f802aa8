// Management reports and linked receipts, the formatting tags and the
// printer's code page.

#include <array>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;
using vero::foundation::AjustaLinhas;
using vero::foundation::PadCenter;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

struct TTag {
  const char* Nome;
  const char* Ajuda;
};

constexpr std::array<TTag, 16> kTagsSimples = {{
    {"<e>", "Liga Expandido"},         {"</e>", "Desliga Expandido"},
    {"<a>", "Liga Altura Dupla"},      {"</a>", "Desliga Altura Dupla"},
    {"<n>", "Liga Negrito"},           {"</n>", "Desliga Negrito"},
    {"<s>", "Liga Sublinhado"},        {"</s>", "Desliga Sublinhado"},
    {"<c>", "Liga Condensado"},        {"</c>", "Desliga Condensado"},
    {"<i>", "Liga Italico"},           {"</i>", "Desliga Italico"},
    {"</fn>", "Fonte Normal"},         {"</linha_simples>", "Imprime Linha Simples"},
    {"</linha_dupla>", "Imprime Linha Dupla"},
    {"</pular_linhas>", "Pula N Linhas de acordo com propriedade do componente"},
}};

constexpr std::array<TTag, 19> kTagsBloco = {{
    {"<ad>", "Texto Alinhado a Direita"},
    {"<ae>", "Texto Alinhado a Esquerda"},
    {"<ce>", "Texto Centralizado"},
    {"<ean8>", "Cod.Barras EAN8 - 7 numeros e 1 dig.verificador"},
    {"<ean13>", "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador"},
    {"<std>", "Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre"},
    {"<inter>", "Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR"},
    {"<code11>", "Cod.Barras Code11 - apenas números, tamanho livre"},
    {"<code39>", "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre"},
    {"<code93>", "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre"},
    {"<code128>", "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre"},
    {"<upca>", "Cod.Barras UPCA - 11 numeros e 1 dig.verificador"},
    {"<upce>", "Cod.Barras UPCE - 11 numeros e 1 dig.verificador"},
    {"<codabar>", "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre"},
    {"<msi>", "Cod.Barra MSI - Apenas números, 1 dígito verificador"},
    {"<code128a>", "Cod.Barras Code128 - Subtipo A"},
    {"<code128b>", "Cod.Barras Code128 - Subtipo B (padrão) = <code128>"},
    {"<code128c>", "Cod.Barras Code128 - Subtipo C (informar valores em BCD)"},
    {"<qrcode>", "Cod.Barras QrCode"},
}};

}  // namespace

void TVozuECF::RegistraTags() {
  auto registra = [this](const auto& ATabela, bool ABloco) {
    std::vector<std::string> nomes, ajudas;
    for (const auto& t : ATabela) {
      if (!t.Nome) continue;
      nomes.emplace_back(t.Nome);
      ajudas.emplace_back(t.Ajuda);
    }
    fTagProcessor.AdicionarTags(nomes, ajudas, ABloco);
  };
  registra(kTagsSimples, false);
  registra(kTagsBloco, true);

  fTagProcessor.OnTraduzirTag = [this](const std::string& ATag, std::string& Traduzida) {
    Traduzida = fECF->IgnorarTagsFormatacao ? std::string() : fECF->TraduzirTag(ATag);
    if (!Traduzida.empty()) return;
    const auto colunas = static_cast<size_t>(std::max(Colunas(), 0));
    if (ATag == "</linha_simples>")
      Traduzida = std::string(colunas, '-');
    else if (ATag == "</linha_dupla>")
      Traduzida = std::string(colunas, '=');
    else if (ATag == "</pular_linhas>")
      Traduzida = std::string(static_cast<size_t>(std::max(fECF->LinhasEntreCupons, 0)), '\n');
  };
  fTagProcessor.OnTraduzirTagBloco = [this](const std::string& ATag, const std::string& Conteudo,
                                            std::string& Traduzido) {
    Traduzido = fECF->IgnorarTagsFormatacao ? Conteudo : fECF->TraduzirTagBloco(ATag, Conteudo);
    if (Traduzido != Conteudo) return;
    if (ATag == "<ad>")
      Traduzido = PadLeft(Conteudo, Colunas());
    else if (ATag == "<ae>")
      Traduzido = PadRight(Conteudo, Colunas());
    else if (ATag == "<ce>")
      Traduzido = PadCenter(Conteudo, Colunas());
  };
}

std::string TVozuECF::DecodificarTagsFormatacao(const std::string& AString, bool CodificarPaginaDeCodigo) {
  // Encoding first: the command bytes that replace the tags are never
  // converted.
  const std::string texto = CodificarPaginaDeCodigo ? CodificarPaginaDeCodigoECF(AString) : AString;
  return fTagProcessor.DecodificarTagsFormatacao(texto);
}

std::string TVozuECF::CodificarPaginaDeCodigoECF(const std::string& ATexto) {
  return fECF->CodificarPaginaDeCodigoECF(ATexto);
}

std::string TVozuECF::DecodificarPaginaDeCodigoECF(const std::string& ATexto) {
  return fECF->DecodificarPaginaDeCodigoECF(ATexto);
}

// ---------------------------------------------------------------- reports

void TVozuECF::AbreRelatorioGerencial(int32_t Indice) {
  SetComandoLOG("AbreRelatorioGerencial");
  if (RFDAtivo()) fRFD->VerificaParametros();
  NumSerieAAC.clear();
  VerificaGTAAC();
  IndiceRelatorioGerencial = Indice;
  if (OnAntesAbreRelatorioGerencial) OnAntesAbreRelatorioGerencial(Indice);
  try {
    fECF->AbreRelatorioGerencial(Indice);
  } catch (...) {
    bool tratado = false;
    if (OnErrorAbreRelatorioGerencial) OnErrorAbreRelatorioGerencial(tratado, Indice);
    if (!tratado) throw;
  }
  if (MemoAssigned()) {
    MemoOperacao = "abrerelatoriogerencial";
    MemoInicializaCupom();
    MemoTitulo("RELATORIO GERENCIAL");
  }
  if (RFDAtivo()) fRFD->Documento("RG");
  if (OnDepoisAbreRelatorioGerencial) OnDepoisAbreRelatorioGerencial(Indice);
}

void TVozuECF::EnviaBlocoRelatorio(const std::string& ABloco, int32_t IndiceBMP) {
  SetComandoLOG("LinhaRelatorioGerencial( \"" + ABloco + "\", " + IntToStr(IndiceBMP) + " )");
  try {
    fECF->LinhaRelatorioGerencial(ABloco, IndiceBMP);
    return;
  } catch (const std::exception& e) {
    const std::string erro = e.what();
    const int32_t timeOut = TimeOut();
    if (timeOut < 5) SetTimeOut(5);
    TVozuECFEstado est = TVozuECFEstado::estDesconhecido;
    try {
      est = Estado();
    } catch (...) {
      est = TVozuECFEstado::estDesconhecido;
    }
    if (est != TVozuECFEstado::estLivre) {
      SetTimeOut(timeOut);
      throw EVozuECFErro(erro);
    }
    // The printer closed the report on its own: open it again and resend.
    try {
      AbreRelatorioGerencial(IndiceRelatorioGerencial);
      SetComandoLOG("LinhaRelatorioGerencial( \"" + ABloco + "\", " + IntToStr(IndiceBMP) + " )");
      fECF->LinhaRelatorioGerencial(ABloco, IndiceBMP);
    } catch (...) {
      SetTimeOut(timeOut);
      throw;
    }
    SetTimeOut(timeOut);
  }
}

void TVozuECF::LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) {
  if (fECF->MaxLinhasBuffer <= 0) {
    SetComandoLOG("LinhaRelatorioGerencial( \"" + Linha + "\", " + IntToStr(IndiceBMP) + " )");
    fECF->LinhaRelatorioGerencial(DecodificarTagsFormatacao(Linha), IndiceBMP);
  } else {
    std::string resto = AjustaLinhas(DecodificarTagsFormatacao(Linha), Colunas());
    const int32_t max = fECF->MaxLinhasBuffer;
    while (!resto.empty()) {
      size_t fim = std::string::npos, p = 0;
      for (int32_t n = 0; n < max; ++n) {
        p = resto.find('\n', n == 0 ? 0 : p + 1);
        if (p == std::string::npos) break;
      }
      fim = p;
      std::string bloco;
      if (fim == std::string::npos) {
        bloco = resto;
        resto.clear();
      } else {
        bloco = resto.substr(0, fim + 1);
        resto = resto.substr(fim + 1);
      }
      if (!bloco.empty()) EnviaBlocoRelatorio(bloco, IndiceBMP);
    }
  }
  if (MemoAssigned()) {
    MemoOperacao = "linharelatoriogerencial";
    MemoAdicionaLinha(AjustaLinhas(Linha, MemoColunas));
  }
}

void TVozuECF::RelatorioGerencial(const TStringList& Relatorio, int32_t Vias, int32_t Indice) {
  SetComandoLOG("RelatorioGerencial( " + Relatorio.Text() + " , " + IntToStr(Vias) + " , " + IntToStr(Indice) +
                " )");
  fECF->ImprimeRelatorioGerencial(Relatorio, Vias, Indice);
}

void TVozuECF::FechaRelatorio() {
  SetComandoLOG("FechaRelatorio");
  const TVozuECFEstado antes = MemoAssigned() ? Estado() : TVozuECFEstado::estDesconhecido;
  if (OnAntesFechaRelatorio) OnAntesFechaRelatorio(*this);
  Guardado(OnErrorFechaRelatorio, [&] { fECF->FechaRelatorio(); });
  if (MemoAssigned() && Estado() != antes) {
    MemoOperacao = "fecharelatorio";
    MemoAdicionaLinha(MemoRodape);
  }
  if (OnDepoisFechaRelatorio) OnDepoisFechaRelatorio(*this);
}

void TVozuECF::PulaLinhas(int32_t NumLinhas) {
  SetComandoLOG("PulaLinhas( " + IntToStr(NumLinhas) + " ) ");
  fECF->PulaLinhas(NumLinhas);
  if (MemoAssigned()) {
    MemoOperacao = "pulalinhas";
    std::string linhas;
    for (int32_t i = 0; i < NumLinhas; ++i) linhas += "\r\n";
    MemoAdicionaLinha(linhas);
  }
}

void TVozuECF::CortaPapel(bool CorteParcial) {
  SetComandoLOG("CortaPapel");
  fECF->CortaPapel(CorteParcial);
}

// ---------------------------------------------------------------- linked receipts

void TVozuECF::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagtoArg, double ValorArg) {
  const double Valor = ArredondarECF(ValorArg, 2);
  const std::string CodFormaPagto = Trim(CodFormaPagtoArg);
  SetComandoLOG("AbreCupomVinculado( " + COO + " , " + CodFormaPagto + " , " + Num(Valor) + " )");
  NumSerieAAC.clear();
  VerificaGTAAC();
  if (OnAntesAbreCupomVinculado) OnAntesAbreCupomVinculado(*this);
  Guardado(OnErrorAbreCupomVinculado, [&] { fECF->AbreCupomVinculado(COO, CodFormaPagto, "", Valor); });
  if (MemoAssigned()) {
    MemoOperacao = "abrecupomvinculado";
    MemoInicializaCupom();
    MemoTitulo("CUPOM VINCULADO");
  }
  if (RFDAtivo()) fRFD->Documento("CC");
  if (OnDepoisAbreCupomVinculado) OnDepoisAbreCupomVinculado(*this);
}

void TVozuECF::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagtoArg,
                                  const std::string& CodComprovanteNaoFiscalArg, double ValorArg) {
  const double Valor = ArredondarECF(ValorArg, 2);
  const std::string CodFormaPagto = Trim(CodFormaPagtoArg), CodCNF = Trim(CodComprovanteNaoFiscalArg);
  SetComandoLOG("AbreCupomVinculado( " + COO + " , " + CodFormaPagto + " , " + CodCNF + " , " + Num(Valor) + " )");
  fECF->AbreCupomVinculado(COO, CodFormaPagto, CodCNF, Valor);
  if (MemoAssigned()) {
    MemoOperacao = "abrecupomvinculado";
    MemoInicializaCupom();
    MemoTitulo("CUPOM VINCULADO");
  }
  if (RFDAtivo()) fRFD->Documento("CC");
}

void TVozuECF::LinhaCupomVinculado(const std::string& Linha) {
  if (fECF->MaxLinhasBuffer <= 0) {
    SetComandoLOG("LinhaCupomVinculado( " + Linha + " )");
    fECF->LinhaCupomVinculado(DecodificarTagsFormatacao(Linha));
  } else {
    TStringList linhas;
    linhas.SetText(AjustaLinhas(DecodificarTagsFormatacao(Linha), Colunas()));
    std::string bloco;
    int32_t n = 0;
    auto envia = [&] {
      SetComandoLOG("LinhaCupomVinculado( " + bloco + " )");
      fECF->LinhaCupomVinculado(bloco);
      bloco.clear();
      n = 0;
    };
    for (int i = 0; i < linhas.Count(); ++i) {
      bloco += linhas[i] + "\r\n";
      if (++n >= fECF->MaxLinhasBuffer) envia();
    }
    if (!bloco.empty()) envia();
  }
  if (MemoAssigned()) {
    MemoOperacao = "linhacupomvinculado";
    MemoAdicionaLinha(AjustaLinhas(Linha, MemoColunas));
  }
}

void TVozuECF::CupomVinculado(const std::string& COO, const std::string& CodFormaPagto, double Valor,
                              const TStringList& Relatorio, int32_t Vias) {
  CupomVinculado(COO, CodFormaPagto, "", Valor, Relatorio, Vias);
}

void TVozuECF::CupomVinculado(const std::string& COO, const std::string& CodFormaPagtoArg,
                              const std::string& CodComprovanteNaoFiscal, double ValorArg,
                              const TStringList& Relatorio, int32_t Vias) {
  const double Valor = ArredondarECF(ValorArg, 2);
  const std::string CodFormaPagto = Trim(CodFormaPagtoArg);
  std::string log = "CupomVinculado( " + COO + " , " + CodFormaPagto + " , ";
  if (!CodComprovanteNaoFiscal.empty()) log += CodComprovanteNaoFiscal + " , ";
  SetComandoLOG(log + Num(Valor) + " , " + Relatorio.Text() + " , " + IntToStr(Vias) + " )");
  fECF->ImprimeCupomVinculado(COO, CodFormaPagto, CodComprovanteNaoFiscal, Valor, Relatorio, Vias);
}

void TVozuECF::SegundaViaVinculado() {
  SetComandoLOG("SegundaViaVinculado()");
  fECF->SegundaViaVinculado();
}

void TVozuECF::ReimpressaoVinculado() {
  SetComandoLOG("ReimpressaoVinculado()");
  fECF->ReimpressaoVinculado();
}

}  // namespace vero::fiscal_printer
