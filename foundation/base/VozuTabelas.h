#pragma once
// Constant tables shared by the families: the Portuguese month names and the
// printer formatting tags with their descriptions, which the POS-printer and
// fiscal-printer tag processors register and interpret.

#include <array>
#include <string_view>

namespace vero::foundation {

// Indexed by month number minus 1.
inline constexpr std::array<std::string_view, 12> cMesesPortugues{
    "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

struct TVozuTagDescricao {
  std::string_view Tag;
  std::string_view Ajuda;
};

// Font tags.
inline constexpr std::array<TVozuTagDescricao, 13> cTAGS_CARACTER{{
    {"<e>", "Liga Expandido"},
    {"</e>", "Desliga Expandido"},
    {"<a>", "Liga Altura Dupla"},
    {"</a>", "Desliga Altura Dupla"},
    {"<n>", "Liga Negrito"},
    {"</n>", "Desliga Negrito"},
    {"<s>", "Liga Sublinhado"},
    {"</s>", "Desliga Sublinhado"},
    {"<c>", "Liga Condensado"},
    {"</c>", "Desliga Condensado"},
    {"<i>", "Liga Italico"},
    {"</i>", "Desliga Italico"},
    {"</fn>", "Fonte Normal"},
}};

// Line tags.
inline constexpr std::array<TVozuTagDescricao, 3> cTAGS_LINHAS{{
    {"</linha_simples>", "Imprime Linha Simples"},
    {"</linha_dupla>", "Imprime Linha Dupla"},
    {"</pular_linhas>", "Pula N Linhas de acordo com propriedade do componente"},
}};

// Control tags (POS printer only).
inline constexpr std::array<TVozuTagDescricao, 10> cTAGS_FUNCOES{{
    {"</logo>", "Imprime Logotipo já gravado na Impressora (use utilitário do fabricante)"},
    {"</corte>", "Efetua Corte, conforme configuração de \"TipoCorte\""},
    {"</corte_parcial>", "Efetua Corte Parcial no Papel (não disponivel em alguns modelos)"},
    {"</corte_total>", "Efetua Corte Total no papel"},
    {"</abre_gaveta>", "Aciona a abertura da Gaveta de Dinheiro"},
    {"</beep>", "Emite um Beep na Impressora (não disponivel em alguns modelos)"},
    {"</zera>", "Reseta as configurações de Fonte Alinhamento.<LF>Ajusta Página de Código e Espaço entre Linhas"},
    {"</lf>", "Pula para a própxima linha"},
    {"</cr>", "Retorna para o Inicio da Linha"},
    {"</reset>", "Reseta as configurações de Fonte Alinhamento"},
}};

// Alignment blocks.
inline constexpr std::array<TVozuTagDescricao, 3> cTAGS_ALINHAMENTO{{
    {"<ad>", "Texto Alinhado a Direita"},
    {"<ae>", "Texto Alinhado a Esquerda"},
    {"<ce>", "Texto Centralizado"},
}};

// Barcode blocks; the block's content is the data.
inline constexpr std::array<TVozuTagDescricao, 16> cTAGS_BARRAS{{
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

}  // namespace vero::foundation
