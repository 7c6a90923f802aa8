/*
 * Lays out and builds CNAB 400 records that several banks write after a title's detail. The tables
 * give name, start counted from 1, width, format and sometimes a fixed value, and
 * MontarRegistroCNAB fills them by field name. Invoices are built in two stages: groups of 80
 * first, then records of 400 that take three groups as text. For the guarantor just the layout is
 * handed out, so its caller builds the record.
 */
#include "boleto/banks/VozuBancoRegistros400.h"

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

using F = TFormatoCampoCNAB;

namespace {
// The fields must cover the 400 positions without a gap: the message lines start 69 apart, the
// fifth ends at 347, and the blank field fills 348 to 394.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 2, F::Numero, "20"},
    {"Mensagem1", 3, 69, F::Texto},
    {"Mensagem2", 72, 69, F::Texto},
    {"Mensagem3", 141, 69, F::Texto},
    {"Mensagem4", 210, 69, F::Texto},
    {"Mensagem5", 279, 69, F::Texto},
    {"", 348, 47, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "5"},
    {"", 2, 120, F::Texto},
    {"TipoAvalista", 122, 2, F::Numero},
    {"CNPJCPFAvalista", 124, 14, F::Numero},
    {"EnderecoAvalista", 138, 40, F::Texto},
    {"BairroAvalista", 178, 12, F::Texto},
    {"CEPAvalista", 190, 8, F::Numero},
    {"CidadeAvalista", 198, 15, F::Texto},
    {"UFAvalista", 213, 2, F::Texto},
    {"", 215, 180, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kNFe400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "4"},
    {"NFe1", 2, 80, F::Texto},
    {"NFe2", 82, 80, F::Texto},
    {"NFe3", 162, 80, F::Texto},
    {"", 242, 153, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// Positions count inside the group: 15 + 13 + 8 + 44 = 80, the width of NFe1, NFe2 and NFe3 above.
constexpr TCampoCNAB kGrupoNFe[] = {
    {"NumNFe", 1, 15, F::Texto},
    {"ValorNFe", 16, 13, F::Centavos},
    {"EmissaoNFe", 29, 8, F::Data},
    {"ChaveNFe", 37, 44, F::Numero},
};
}  // namespace

TLayoutCNAB MensagemCincoLinhas400() { return kMensagem400; }

std::string MontarMensagemCincoLinhas400(const std::vector<std::string>& linhas, int64_t sequencia) {
  return MontarRegistroCNAB(kMensagem400, 400,
                            {
                                {"Mensagem1", LinhaOuVazia(linhas, 0)},
                                {"Mensagem2", LinhaOuVazia(linhas, 1)},
                                {"Mensagem3", LinhaOuVazia(linhas, 2)},
                                {"Mensagem4", LinhaOuVazia(linhas, 3)},
                                {"Mensagem5", LinhaOuVazia(linhas, 4)},
                                {"Sequencia", sequencia},
                            });
}

TLayoutCNAB SacadorAvalista400() { return kAvalista400; }

void MontarRegistrosNFe400(const TVozuTitulo* titulo, const std::string& vazio, std::vector<std::string>& remessa) {
  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  for (int i = 0; i < notas->Count(); i += 3) {
    // Starting over with vazio for each record keeps the previous record's invoices out of unused
    // places. Seven invoices give three records, the last with one group filled; no invoices give
    // none.
    std::string grupos[3] = {vazio, vazio, vazio};
    for (int j = 0; j < 3 && i + j < notas->Count(); ++j) {
      const TVozuDadosNFe* n = notas->GetObject(i + j);
      grupos[j] = MontarRegistroCNAB(kGrupoNFe, 80,
                                     {
                                         {"NumNFe", n->NumNFe},
                                         {"ValorNFe", n->ValorNFe},
                                         {"EmissaoNFe", TValorCNAB::Data(n->EmissaoNFe)},
                                         {"ChaveNFe", n->ChaveNFe},
                                     });
    }
    // The size is read before push_back adds the record: after five lines this one is numbered 6.
    remessa.push_back(MontarRegistroCNAB(kNFe400, 400,
                                         {
                                             {"NFe1", grupos[0]},
                                             {"NFe2", grupos[1]},
                                             {"NFe3", grupos[2]},
                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                         }));
  }
}

}  // namespace vero::boleto
