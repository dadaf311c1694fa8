# Writes the text files `inputs`, one after another, into the source file `output` as the constant `symbol`.
set(text "")
foreach(input IN LISTS inputs)
    if(input)
        file(READ ${input} part)
        string(APPEND text "${part}")
    endif()
endforeach()
file(WRITE ${output} "#include <string_view>\nusing namespace std::literals;\n"
    "extern const std::string_view ${symbol};\nconst std::string_view ${symbol} = R\"embedded(${text})embedded\"sv;\n")
