#pragma once
// A Bradesco assignor and one title, as the black-box boleto tests send
// them: company code, branch and account as the index's Bradesco return
// names them.

namespace vero::monitor::caixapreta {

inline constexpr const char* kCedenteBradesco =
    "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=4466911\r\n"
    "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\nCEP=13000000\r\n"
    "[Conta]\r\nAgencia=1420\r\nDigitoAgencia=0\r\nConta=0016910\r\nDigitoConta=2\r\n"
    "[Banco]\r\nNumero=237\r\nCNAB=1\r\n";

inline constexpr const char* kTituloBradesco =
    "[Titulo1]\r\nNumeroDocumento=NF123\r\nCarteira=09\r\nNossoNumero=456\r\nVencimento=20/03/2026\r\n"
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

}  // namespace vero::monitor::caixapreta
